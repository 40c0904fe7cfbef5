// Stage 5: runs the stages over a module and writes what changed; Main only forwards the command line.
#include "Driver.h"

#include "Diagnostics.h"
#include "Emitters.h"
#include "Parser.h"
#include "Resolver.h"
#include "Tokenizer.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace HeaderTool
{
namespace fs = std::filesystem;

namespace
{
// Reads the whole file as raw bytes; binary mode leaves line ends untouched, which the comparison
// in WriteIfChanged depends on. An empty file gives an empty string, while nullopt means the file
// could not be opened.
std::optional<std::string> ReadFile(const std::string& Path)
{
	std::ifstream In(Path, std::ios::binary);
	if (!In)
	{
		return std::nullopt;
	}
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}

std::string Generic(const fs::path& P) { return P.generic_string(); }

// Game modules include their headers relative to the module directory; engine modules (with Public/
// or Classes/) relative to the include root that holds the header.
void PlaceHeader(const std::string& Root, FHeaderRecord& Header)
{
	// Both paths are made absolute and normalised first, because lexically_relative compares path
	// parts as text and never looks at the disk.
	const fs::path RootPath = fs::absolute(Root).lexically_normal();
	const fs::path HeaderPath = fs::absolute(Header.Path).lexically_normal();
	const fs::path Relative = HeaderPath.lexically_relative(RootPath);
	// Relative is empty when no relative path exists, for instance between two drives on Windows;
	// the bare file name then stands in.
	Header.RelativePath = Generic(Relative.empty() ? HeaderPath.filename() : Relative);
	Header.BaseName = HeaderPath.stem().string();
	Header.IncludePath = Header.RelativePath;
	const bool bEngineLayout = fs::is_directory(RootPath / "Public") || fs::is_directory(RootPath / "Classes");
	if (bEngineLayout && !Relative.empty())
	{
		// With root /M and header /M/Public/A/Foo.h, Relative is Public/A/Foo.h, First is Public
		// and IncludePath becomes A/Foo.h. A header under another top directory keeps its path
		// from the module root.
		const std::string First = Relative.begin()->string();
		if (First == "Public" || First == "Classes" || First == "Private")
		{
			Header.IncludePath = Generic(Relative.lexically_relative(First));
		}
	}
}
} // namespace

// Works in two phases: read every header and dependency, then resolve and emit. Compile errors
// come back in Output.Errors instead of being thrown, and nothing is written to disk here.
FGeneratorOutput Generate(const FGeneratorInput& Input)
{
	FGeneratorOutput Output;
	FModuleRecord Module;
	Module.Name = Input.Module;
	Module.ApiMacro = Input.ApiMacro;
	for (const std::string& Path : Input.Headers)
	{
		FHeaderRecord Header;
		Header.Path = Path;
		PlaceHeader(Input.Root, Header);
		try
		{
			const std::optional<std::string> Text = ReadFile(Path);
			if (!Text)
			{
				throw FCompileError(Path, 1, "cannot read the header");
			}
			ParseHeader(Tokenize(*Text, Path), Header);
		}
		catch (const FCompileError& E)
		{
			Output.Errors.push_back(E.what());
			// A header that failed is left out of the module, but the loop goes on, so one run
			// reports the first error of each bad header.
			continue;
		}
		Module.Headers.push_back(std::move(Header));
	}
	std::vector<FDependencyRecord> Dependencies;
	for (const std::string& Path : Input.DependencyFiles)
	{
		try
		{
			const std::optional<std::string> Text = ReadFile(Path);
			if (!Text)
			{
				throw FCompileError(Path, 1, "cannot read the reflection record of a dependency");
			}
			Dependencies.push_back(ReadReflectionJson(*Text, Path));
		}
		catch (const FCompileError& E)
		{
			Output.Errors.push_back(E.what());
		}
	}
	// Resolving needs the complete set of types; with a header or dependency absent it would
	// report follow-on errors about types that do exist.
	if (!Output.Errors.empty())
	{
		return Output;
	}
	try
	{
		const FTypeRegistry Registry(Module, Dependencies);
		ResolveModule(Module, Registry);
		for (const FHeaderRecord& Header : Module.Headers)
		{
			if (Header.HasReflectedTypes() || Header.bIncludesGenerated)
			{
				Output.Files.emplace_back("Inc/" + Header.BaseName + ".generated.h", EmitGeneratedHeader(Module, Header));
			}
		}
		Output.Files.emplace_back(Module.Name + ".gen.cpp", EmitGenCpp(Module, Registry));
		Output.Files.emplace_back(Module.Name + ".reflection.json", EmitReflectionJson(Module));
	}
	catch (const FCompileError& E)
	{
		Output.Errors.push_back(E.what());
		// An error can come after some files were already emitted, so the list is emptied to keep
		// Files empty whenever Errors is not.
		Output.Files.clear();
	}
	return Output;
}

bool WriteIfChanged(const std::string& Path, const std::string& Content)
{
	if (const std::optional<std::string> Old = ReadFile(Path); Old && *Old == Content)
	{
		return true;
	}
	std::error_code Ignored;
	// A failure here needs no check of its own: the stream below then fails to open, and the final
	// flush turns that into false.
	fs::create_directories(fs::path(Path).parent_path(), Ignored);
	std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
	Out << Content;
	return static_cast<bool>(Out.flush());
}

// Exit codes: 0 for success, 1 for unreadable input, compile errors or a failed write, 2 for a
// wrong command line.
int RunHeaderTool(const std::vector<std::string>& Args, std::ostream& Err)
{
	const char* Usage = "usage: HeaderTool --module <Name> --api <API_MACRO> --root <module dir> --headers <list file> --out <dir> [--deps <json>]...";
	FGeneratorInput Input;
	std::string HeadersFile;
	std::string Out;
	for (size_t I = 0; I < Args.size(); ++I)
	{
		const std::string& Arg = Args[I];
		// Arguments are read in pairs, so a last one without a partner is an error whatever its
		// name. A repeated option overwrites the earlier value, except --deps, which accumulates.
		if (I + 1 >= Args.size())
		{
			Err << "HeaderTool: error: " << Arg << " needs a value\n" << Usage << "\n";
			return 2;
		}
		const std::string& Value = Args[++I];
		if (Arg == "--module") Input.Module = Value;
		else if (Arg == "--api") Input.ApiMacro = Value;
		else if (Arg == "--root") Input.Root = Value;
		else if (Arg == "--headers") HeadersFile = Value;
		else if (Arg == "--out") Out = Value;
		else if (Arg == "--deps") Input.DependencyFiles.push_back(Value);
		else
		{
			Err << "HeaderTool: error: unknown argument '" << Arg << "'\n" << Usage << "\n";
			return 2;
		}
	}
	if (Input.Module.empty() || Input.ApiMacro.empty() || Input.Root.empty() || HeadersFile.empty() || Out.empty())
	{
		Err << "HeaderTool: error: --module, --api, --root, --headers and --out are all required\n" << Usage << "\n";
		return 2;
	}
	const std::optional<std::string> List = ReadFile(HeadersFile);
	if (!List)
	{
		Err << HeadersFile << ":1: error: cannot read the list of headers\n";
		return 1;
	}
	std::istringstream Lines(*List);
	for (std::string Line; std::getline(Lines, Line);)
	{
		// Only the end of the line is trimmed, mainly for the '\r' that binary reading keeps from
		// Windows line ends; leading blanks stay part of the path.
		while (!Line.empty() && (Line.back() == '\r' || Line.back() == ' ' || Line.back() == '\t'))
		{
			Line.pop_back();
		}
		if (!Line.empty())
		{
			Input.Headers.push_back(Line);
		}
	}
	const FGeneratorOutput Result = Generate(Input);
	for (const std::string& Error : Result.Errors)
	{
		Err << Error << "\n";
	}
	if (!Result.Errors.empty())
	{
		return 1;
	}
	for (const auto& [Name, Content] : Result.Files)
	{
		const std::string Path = Generic(fs::path(Out) / Name);
		if (!WriteIfChanged(Path, Content))
		{
			Err << Path << ":1: error: cannot write the generated file\n";
			return 1;
		}
	}
	return 0;
}
} // namespace HeaderTool
