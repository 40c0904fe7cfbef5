// Stage 5: runs the stages over a module and writes what changed; Main only forwards the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace HeaderTool
{
struct FGeneratorInput
{
	std::string Module;
	std::string ApiMacro;
	std::string Root;
	std::vector<std::string> Headers;         // paths as listed in the --headers file
	std::vector<std::string> DependencyFiles; // --deps
};

struct FGeneratorOutput
{
	std::vector<std::string> Errors; // "path:line: error: message"
	// Paths relative to the output directory ("Inc/Foo.generated.h", "Zarn_v005.gen.cpp"); empty on error.
	std::vector<std::pair<std::string, std::string>> Files;
};

FGeneratorOutput Generate(const FGeneratorInput& Input);

// Leaves the file (and its time stamp) alone when it already holds Content. False when it cannot write.
bool WriteIfChanged(const std::string& Path, const std::string& Content);

// The whole program: parses arguments, generates, writes, prints errors to Err. Returns the exit code.
int RunHeaderTool(const std::vector<std::string>& Args, std::ostream& Err);
} // namespace HeaderTool
