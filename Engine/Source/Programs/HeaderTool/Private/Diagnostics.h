// The error every stage reports: where in which header, and what was expected there.
#pragma once

#include <stdexcept>
#include <string>

namespace HeaderTool
{
struct FCompileError : std::runtime_error
{
	std::string File;
	int Line;
	std::string Message;

	FCompileError(std::string InFile, int InLine, std::string InMessage)
		: std::runtime_error(InFile + ":" + std::to_string(InLine) + ": error: " + InMessage)
		, File(std::move(InFile)), Line(InLine), Message(std::move(InMessage))
	{
	}
};
} // namespace HeaderTool
