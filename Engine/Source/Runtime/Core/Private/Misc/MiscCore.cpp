// Command line, parsing, paths, whole-file I/O, the clock and FApp.
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Misc/FileHelper.h"
#include "Misc/App.h"
#include "HAL/PlatformTime.h"
#include "Containers/StringConv.h"
#include "Math/UnrealMathUtility.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
	FString& CommandLineStorage()
	{
		// Allocated on first use and never deleted, so the command line can be read from static
		// constructors and destructors in any order.
		static FString* Storage = new FString();
		return *Storage;
	}
	bool GCommandLineSet = false;

	fs::path ToPath(const TCHAR* Filename)
	{
		return fs::path(FString(Filename).ToUtf8());
	}

	FString FromPath(const fs::path& Path)
	{
		// The generic form uses forward slashes on each platform, which is the form the FPaths
		// functions normalize to.
		return FString::FromUtf8(Path.generic_string().c_str());
	}
}

// --- FCommandLine ---

const TCHAR* FCommandLine::Get() { return *CommandLineStorage(); }

bool FCommandLine::Set(const TCHAR* NewCommandLine)
{
	// Null is stored as an empty string. Assigning may move the text, so a pointer from Get must
	// not be kept across Set or Append.
	CommandLineStorage() = NewCommandLine ? NewCommandLine : TEXT("");
	GCommandLineSet = true;
	return true;
}

// Does not mark the command line as initialized; only Set does that.
void FCommandLine::Append(const TCHAR* AppendString)
{
	CommandLineStorage() += AppendString;
}

bool FCommandLine::IsInitialized() { return GCommandLineSet; }

FString FCommandLine::BuildFromArgV(const TCHAR* Prefix, int32 ArgC, ANSICHAR* ArgV[], const TCHAR* Suffix)
{
	FString Result = Prefix ? Prefix : TEXT("");
	// Starts at 1 because ArgV[0] is by convention the program name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		if (!Result.IsEmpty())
		{
			Result += TEXT(" ");
		}
		FString Arg(ArgV[Index]);
		if (Arg.Contains(TEXT(" ")))
		{
			// Quote only the value of "key=value with spaces".
			int32 Equals = INDEX_NONE;
			if (Arg.FindChar('=', Equals))
			{
				// The argument -map=My Level becomes -map="My Level". The quote has to follow the
				// '=' directly, because FParse::Value looks for it right after the matched text.
				Arg = Arg.Left(Equals + 1) + TEXT("\"") + Arg.Mid(Equals + 1) + TEXT("\"");
			}
			else
			{
				Arg = TEXT("\"") + Arg + TEXT("\"");
			}
		}
		Result += Arg;
	}
	if (Suffix && *Suffix)
	{
		Result += TEXT(" ");
		Result += Suffix;
	}
	return Result;
}

// --- FParse ---

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	// Match includes its own '=', as in "-projectdir=", since the value is read from the very next
	// character. Value is left alone when nothing matches.
	if (!Stream || !Match || !*Match)
	{
		return false;
	}
	const TCHAR* Found = FCString::Strifind(Stream, Match, true);
	if (!Found)
	{
		return false;
	}
	const TCHAR* Start = Found + FCString::Strlen(Match);
	// A quoted value runs to the next quote or the end of the text, with blanks and separators
	// included and no escapes.
	if (*Start == '"')
	{
		++Start;
		const TCHAR* End = Start;
		while (*End && *End != '"')
		{
			++End;
		}
		Value = FString((int32)(End - Start), Start);
		return true;
	}
	const TCHAR* End = Start;
	// Given X=1,Y=2 and the match X=, stopping on separators yields 1; otherwise the value runs on
	// to the next blank and is 1,Y=2. A match with nothing after it still succeeds, with an empty
	// value.
	while (*End && !FChar::IsWhitespace(*End) && (!bShouldStopOnSeparator || (*End != ',' && *End != ')')))
	{
		++End;
	}
	Value = FString((int32)(End - Start), Start);
	return true;
}

namespace
{
	template <typename T>
	bool ParseIntegerValue(const TCHAR* Stream, const TCHAR* Match, T& Value)
	{
		FString Text;
		if (!FParse::Value(Stream, Match, Text))
		{
			return false;
		}
		// Parses as a signed 64-bit decimal and then narrows without a range check: 300 read into
		// a uint8 becomes 44. Text without leading digits gives 0, and the call still returns
		// true.
		Value = (T)FCString::Strtoi64(*Text, nullptr, 10);
		return true;
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value) { return ParseIntegerValue(Stream, Match, Value); }
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int16& Value) { return ParseIntegerValue(Stream, Match, Value); }

// As with the integers, true says that the match was found, not that the text after it was a
// number.
bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atof(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Value = FCString::Atod(*Text);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	OnOff = Text.ToBool();
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const int32 ParamLen = FCString::Strlen(Param);
	// Tries each occurrence in turn, since an early hit may be part of a longer word. Param is not
	// empty, so stepping one character past a hit cannot pass the terminator.
	for (const TCHAR* Start = Stream; (Start = FCString::Strifind(Start, Param, true)) != nullptr; ++Start)
	{
		// The switch needs a '-' or '/' that itself opens the text or follows a blank. The tests
		// are ordered so that Start[-1] and Start[-2] are read only when they lie inside the text.
		if (Start > Stream && (Start[-1] == '-' || Start[-1] == '/') && (Start - 1 == Stream || FChar::IsWhitespace(Start[-2])))
		{
			const TCHAR End = Start[ParamLen];
			// The name must end here, so looking for log accepts "-log" but not "-logfile" or
			// "-log=1".
			if (End == 0 || FChar::IsWhitespace(End))
			{
				return true;
			}
		}
	}
	return false;
}

// Cuts the next blank-separated token and leaves Str just behind it, so repeated calls walk
// through the text. Quotes may open in mid-token and are dropped: -map="My Level" gives the single
// token -map=My Level.
bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
	Arg.Reset();
	while (*Str && FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	while (*Str && !FChar::IsWhitespace(*Str))
	{
		if (*Str == '"')
		{
			++Str;
			while (*Str && *Str != '"')
			{
				// Skips only the backslash, so that the append below takes the escaped quote or
				// backslash literally and the quote does not end the string.
				if (bUseEscape && *Str == '\\' && (Str[1] == '"' || Str[1] == '\\'))
				{
					++Str;
				}
				Arg.AppendChar(*Str++);
			}
			if (*Str == '"')
			{
				++Str;
			}
		}
		else
		{
			Arg.AppendChar(*Str++);
		}
	}
	// An empty pair of quotes also returns false, although Str has moved past it.
	return !Arg.IsEmpty();
}

FString FParse::Token(const TCHAR*& Str, bool bUseEscape)
{
	FString Result;
	Token(Str, Result, bUseEscape);
	return Result;
}

bool FParse::Line(const TCHAR** Stream, FString& Result, bool bExact)
{
	(void)bExact;
	Result.Reset();
	// False means the end of the text. A blank line returns true with an empty Result, so loops
	// must test the return value, not the string.
	if (!**Stream)
	{
		return false;
	}
	while (**Stream && **Stream != '\n' && **Stream != '\r')
	{
		Result.AppendChar(*(*Stream)++);
	}
	// Taking an optional \r and then an optional \n consumes \r\n as one break, and also accepts
	// either character alone.
	if (**Stream == '\r')
	{
		++*Stream;
	}
	if (**Stream == '\n')
	{
		++*Stream;
	}
	return true;
}

bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution)
{
	(void)bParseMightTriggerExecution;
	// These leading blanks stay consumed even if the command does not match, which does no harm
	// when the caller tries the next command on the same stream.
	while (**Stream == ' ' || **Stream == '\t')
	{
		++*Stream;
	}
	const int32 MatchLen = FCString::Strlen(Match);
	// The character after the match must not continue a word, so open matches "open map" but not
	// "opening" or "open_map". It is read only after the compare succeeded, which puts it at the
	// terminator at the latest.
	if (FCString::Strnicmp(*Stream, Match, MatchLen) == 0 && !FChar::IsAlnum((*Stream)[MatchLen]) && (*Stream)[MatchLen] != '_')
	{
		*Stream += MatchLen;
		// Leaves the stream at the first argument, ready for Token or Value.
		while (**Stream == ' ' || **Stream == '\t')
		{
			++*Stream;
		}
		return true;
	}
	return false;
}

bool FParse::QuotedString(const TCHAR* Buffer, FString& Value, int32* OutNumCharsRead)
{
	const TCHAR* Start = Buffer;
	Value.Reset();
	if (*Buffer != '"')
	{
		return false;
	}
	++Buffer;
	// A raw line break ends the scan as the end of the text does, so an unclosed string fails
	// instead of running into the next line.
	while (*Buffer && *Buffer != '"' && *Buffer != '\n' && *Buffer != '\r')
	{
		// Requiring a character after the backslash keeps the step below from passing the
		// terminator.
		if (*Buffer == '\\' && Buffer[1])
		{
			++Buffer;
			switch (*Buffer)
			{
			case 'n': Value.AppendChar('\n'); break;
			case 't': Value.AppendChar('\t'); break;
			case 'r': Value.AppendChar('\r'); break;
			default: Value.AppendChar(*Buffer); break;
			}
			++Buffer;
		}
		else
		{
			Value.AppendChar(*Buffer++);
		}
	}
	if (*Buffer != '"')
	{
		// On this path Value may hold the part read so far and OutNumCharsRead is not written, so
		// neither should be used after a false return.
		return false;
	}
	++Buffer;
	// Counts source characters, both quotes and the escapes included: "a\tb" yields three
	// characters but counts six.
	if (OutNumCharsRead)
	{
		*OutNumCharsRead = (int32)(Buffer - Start);
	}
	return true;
}

// --- FPaths ---

namespace
{
	FString& ProjectDirOverride()
	{
		static FString* Override = new FString();
		return *Override;
	}

	// Takes its argument by value so it can be edited in place. An empty directory stays empty,
	// since a lone slash would turn it into the root.
	FString WithTrailingSlash(FString Dir)
	{
		FPaths::NormalizeFilename(Dir);
		if (!Dir.IsEmpty() && !Dir.EndsWith(TEXT("/")))
		{
			Dir += TEXT("/");
		}
		return Dir;
	}

	int32 FindLastSeparator(const FString& InPath)
	{
		int32 Slash = INDEX_NONE;
		int32 BackSlash = INDEX_NONE;
		InPath.FindLastChar('/', Slash);
		InPath.FindLastChar('\\', BackSlash);
		// INDEX_NONE is -1, so the larger index is the last separator of either kind, or
		// INDEX_NONE if there is none.
		return FMath::Max(Slash, BackSlash);
	}
}

FString FPaths::ProjectDir()
{
	// Sources are tried in a fixed order: the directory set in code, then the command line, then
	// the directory compiled in, if defined, or else the current one. Nothing is cached, so a
	// later change to the command line takes effect at the next call.
	if (!ProjectDirOverride().IsEmpty())
	{
		return ProjectDirOverride();
	}
	FString FromCommandLine;
	if (FParse::Value(FCommandLine::Get(), TEXT("-projectdir="), FromCommandLine) && !FromCommandLine.IsEmpty())
	{
		return WithTrailingSlash(FromCommandLine);
	}
#ifdef ZARN_PROJECT_DIR
	return WithTrailingSlash(FString(ZARN_PROJECT_DIR));
#else
	return LaunchDir();
#endif
}

void FPaths::SetProjectDir(const FString& NewProjectDir)
{
	// An empty argument clears the override, and ProjectDir goes back to its other sources.
	ProjectDirOverride() = NewProjectDir.IsEmpty() ? FString() : WithTrailingSlash(NewProjectDir);
}

FString FPaths::GetProjectFilePath()
{
	return ProjectDir() + FApp::GetProjectName() + TEXT(".uproject");
}

FString FPaths::LaunchDir()
{
	std::error_code Error;
	// Reads the current directory at the time of the call, so the result follows any later change
	// of it.
	const fs::path Current = fs::current_path(Error);
	return Error ? FString(TEXT("./")) : WithTrailingSlash(FromPath(Current));
}

bool FPaths::FileExists(const FString& InPath)
{
	std::error_code Error;
	// The error_code overload reports trouble without throwing, so a path that cannot be examined
	// counts as not existing.
	return fs::is_regular_file(ToPath(*InPath), Error);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	std::error_code Error;
	return fs::is_directory(ToPath(*InPath), Error);
}

bool FPaths::IsRelative(const FString& InPath)
{
	return !(InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\")));
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	// Searches only the last path part, so the dot in dir.v1/file is not taken for an extension.
	// For a.tar.gz the result is gz, or .gz with the dot.
	const FString Filename = GetCleanFilename(InPath);
	int32 DotPos = INDEX_NONE;
	if (Filename.FindLastChar('.', DotPos))
	{
		return Filename.Mid(DotPos + (bIncludeDot ? 0 : 1));
	}
	return FString();
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	const int32 Separator = FindLastSeparator(InPath);
	return Separator == INDEX_NONE ? InPath : InPath.Mid(Separator + 1);
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	FString Wk = bRemovePath ? GetCleanFilename(InPath) : InPath;
	const int32 ExtPos = Wk.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// When the path is kept, the dot must come after the last separator; otherwise a.b/c would be
	// cut to a.
	if (ExtPos != INDEX_NONE && ExtPos > FindLastSeparator(Wk))
	{
		Wk = Wk.Left(ExtPos);
	}
	return Wk;
}

// Drops the last part together with its separator: a/b.txt gives a, and a/b/ gives a/b.
FString FPaths::GetPath(const FString& InPath)
{
	const int32 Separator = FindLastSeparator(InPath);
	return Separator == INDEX_NONE ? FString() : InPath.Left(Separator);
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Trailing separators must go first, because the clean filename of a/b/ is empty, while the
	// leaf wanted here is b.
	while (Path.EndsWith(TEXT("/")) || Path.EndsWith(TEXT("\\")))
	{
		Path.LeftChopInline(1);
	}
	return GetCleanFilename(Path);
}

// Replaces an extension but never adds one: with bin, a.txt becomes a.bin while a stays a. An
// empty new extension removes the old one along with its dot.
FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Separator = FindLastSeparator(InPath);
	int32 DotPos = INDEX_NONE;
	if (InPath.FindLastChar('.', DotPos) && DotPos > Separator)
	{
		FString Result = InPath.Left(DotPos);
		if (!InNewExtension.IsEmpty())
		{
			if (!InNewExtension.StartsWith(TEXT(".")))
			{
				Result += TEXT(".");
			}
			Result += InNewExtension;
		}
		return Result;
	}
	return InPath;
}

// Differs from ChangeExtension in that a path without an extension gets one, so a becomes a.bin.
FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	const int32 Separator = FindLastSeparator(InPath);
	int32 DotPos = INDEX_NONE;
	FString Result = (InPath.FindLastChar('.', DotPos) && DotPos > Separator) ? InPath.Left(DotPos) : InPath;
	if (!InNewExtension.IsEmpty())
	{
		if (!InNewExtension.StartsWith(TEXT(".")))
		{
			Result += TEXT(".");
		}
		Result += InNewExtension;
	}
	return Result;
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	NormalizeFilename(InPath);
	// The length test keeps a lone slash, so the root directory does not become an empty string.
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")))
	{
		InPath.LeftChopInline(1);
	}
}

void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	// One pass is not enough for longer runs: a////b first becomes a//b and then a/b. The loop
	// ends when a pass replaces nothing.
	while (InPath.ReplaceInline(TEXT("//"), TEXT("/"), ESearchCase::CaseSensitive) > 0)
	{
	}
}

// Resolves "." and ".." purely as text, without looking at the disk: /a/b/../c/ becomes /a/c/. If
// the path climbs above its start, it returns false and InPath keeps its parts, with only the
// slashes normalized.
bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.EndsWith(TEXT("/"));
	TArray<FString> Parts;
	InPath.ParseIntoArray(Parts, TEXT("/"), true);
	TArray<FString> Out;
	for (const FString& Part : Parts)
	{
		if (Part == TEXT("."))
		{
			continue;
		}
		if (Part == TEXT(".."))
		{
			// A ".." cancels the part before it unless that is itself an unresolved "..", so any
			// that remain stand at the front of Out.
			if (Out.Num() > 0 && Out.Last() != TEXT(".."))
			{
				Out.Pop();
				continue;
			}
			if (bAbsolute)
			{
				return false;
			}
			Out.Add(Part);
			continue;
		}
		Out.Add(Part);
	}
	// Checking the first part is enough, because unresolved ".." parts gather only there.
	if (!bAbsolute && Out.Num() > 0 && Out[0] == TEXT(".."))
	{
		return false;
	}
	FString Result = bAbsolute ? FString(TEXT("/")) : FString();
	Result += FString::Join(Out, TEXT("/"));
	// The second test avoids a double slash when all parts cancel out, as in /a/../, where the
	// result is already the root.
	if (bTrailingSlash && !Result.EndsWith(TEXT("/")))
	{
		Result += TEXT("/");
	}
	InPath = Result;
	return true;
}

void FPaths::MakeStandardFilename(FString& InPath)
{
	InPath = ConvertRelativePathToFull(InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	return ConvertRelativePathToFull(LaunchDir(), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Full = InPath;
	NormalizeFilename(Full);
	if (IsRelative(Full))
	{
		Full = Combine(BasePath, Full);
	}
	RemoveDuplicateSlashes(Full);
	// Works on a copy, so a path that cannot be collapsed is returned in full but with its ".."
	// parts still in it.
	FString Collapsed = Full;
	if (CollapseRelativeDirectories(Collapsed))
	{
		Full = Collapsed;
	}
	return Full;
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	std::error_code Error;
	// Measures from the parent of InRelativeTo, so its last part is treated as a file name; a
	// directory must end in a slash to count itself. /a/c/x.ini relative to /a/b/f.txt becomes
	// ../c/x.ini. The comparison is on text alone, so neither path has to exist.
	const fs::path Relative = fs::path(ConvertRelativePathToFull(InPath).ToUtf8()).lexically_relative(fs::path(ConvertRelativePathToFull(InRelativeTo).ToUtf8()).parent_path());
	if (Relative.empty())
	{
		return false;
	}
	InPath = FromPath(Relative);
	return true;
}

bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	// Compares the full paths as text, with case and without trailing slashes. Links are not
	// resolved, so two routes to one file through a link count as different.
	FString A = ConvertRelativePathToFull(PathA);
	FString B = ConvertRelativePathToFull(PathB);
	NormalizeDirectoryName(A);
	NormalizeDirectoryName(B);
	return A.Equals(B, ESearchCase::CaseSensitive);
}

FString FPaths::CombineInternal(const FString* Paths, int32 NumPaths)
{
	FString Result;
	for (int32 Index = 0; Index < NumPaths; ++Index)
	{
		const FString& Part = Paths[Index];
		if (Part.IsEmpty())
		{
			continue;
		}
		if (Result.IsEmpty())
		{
			// The first non-empty part is copied as it stands, so a relative start stays relative
			// and a leading slash is kept.
			Result = Part;
		}
		else
		{
			Result /= Part;
		}
	}
	return Result;
}

// --- FFileHelper ---

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	(void)Flags;
	std::ifstream Stream(ToPath(Filename), std::ios::binary);
	if (!Stream)
	{
		return false;
	}
	std::error_code Error;
	const auto Size = fs::file_size(ToPath(Filename), Error);
	// The array is indexed by int32, so a larger file is refused here. Up to this point Result is
	// untouched; a read that fails later leaves it empty.
	if (Error || Size > (uintmax_t)MAX_int32)
	{
		return false;
	}
	Result.Reset();
	Result.AddUninitialized((int32)Size);
	if (Size > 0 && !Stream.read(reinterpret_cast<char*>(Result.GetData()), (std::streamsize)Size))
	{
		Result.Reset();
		return false;
	}
	return true;
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Reset();
	// Chooses the decoding by the byte order mark: FF FE is little-endian UTF-16, FE FF is
	// big-endian, and anything else is read as UTF-8. Size is tested before any byte, so an empty
	// buffer is fine.
	if (Size >= 2 && ((Buffer[0] == 0xFF && Buffer[1] == 0xFE) || (Buffer[0] == 0xFE && Buffer[1] == 0xFF)))
	{
		const bool bLittleEndian = Buffer[0] == 0xFF;
		std::wstring Wide;
		// Needs a whole two-byte unit, so an odd byte at the end is dropped.
		for (int32 I = 2; I + 1 < Size; I += 2)
		{
			const uint32 Unit = bLittleEndian ? (uint32)(Buffer[I] | (Buffer[I + 1] << 8)) : (uint32)((Buffer[I] << 8) | Buffer[I + 1]);
			if (Unit >= 0xD800 && Unit <= 0xDBFF && I + 3 < Size)
			{
				const uint32 Low = bLittleEndian ? (uint32)(Buffer[I + 2] | (Buffer[I + 3] << 8)) : (uint32)((Buffer[I + 2] << 8) | Buffer[I + 3]);
				if (Low >= 0xDC00 && Low <= 0xDFFF)
				{
					// Joins a surrogate pair into one code point: D83D and DE00 give 0x10000 +
					// (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2 skips the low half,
					// which was used here.
					Wide.push_back((TCHAR)(0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00)));
					I += 2;
					continue;
				}
			}
			// A surrogate half without its partner is not a character, so the replacement
			// character takes its place.
			Wide.push_back((Unit >= 0xD800 && Unit <= 0xDFFF) ? (TCHAR)0xFFFD : (TCHAR)Unit);
		}
		Result = FString(std::move(Wide));
		return;
	}
	int32 Offset = 0;
	// Skips the UTF-8 mark, which would otherwise become the first character of the text, for
	// instance in front of the '[' that opens an INI file.
	if (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF)
	{
		Offset = 3;
	}
	Result = FString::FromUtf8(reinterpret_cast<const ANSICHAR*>(Buffer) + Offset, Size - Offset);
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, uint32 Flags)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, Flags))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	// Passing false keeps blank lines, so positions in the array match lines in the file.
	Text.ParseIntoArrayLines(Result, false);
	// A final line break does not start another line.
	if (Result.Num() > 0 && Result.Last().IsEmpty() && (Text.EndsWith(TEXT("\n")) || Text.EndsWith(TEXT("\r"))))
	{
		Result.Pop();
	}
	return true;
}

namespace
{
	bool WriteBytes(const TCHAR* Filename, const void* Data, size_t Size)
	{
		const fs::path Path = ToPath(Filename);
		std::error_code Error;
		if (Path.has_parent_path())
		{
			// The error is not checked here, because a directory that could not be made shows up
			// when the file fails to open.
			fs::create_directories(Path.parent_path(), Error);
		}
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		if (!Stream)
		{
			return false;
		}
		if (Size > 0)
		{
			Stream.write(static_cast<const char*>(Data), (std::streamsize)Size);
		}
		return (bool)Stream;
	}
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, uint32 WriteFlags)
{
	(void)WriteFlags;
	return WriteBytes(Filename, Array.GetData(), (size_t)Array.Num());
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, uint32 WriteFlags)
{
	(void)WriteFlags;
	// Only ForceUTF8 writes the byte order mark; with the other options the text is still UTF-8,
	// but without it.
	std::string Utf8 = EncodingOptions == EEncodingOptions::ForceUTF8 ? std::string("\xEF\xBB\xBF") : std::string();
	Utf8 += String.ToUtf8();
	return WriteBytes(Filename, Utf8.data(), Utf8.size());
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions)
{
	FString All;
	for (const FString& Line : Lines)
	{
		All += Line;
		// Every line gets a break, the last one too. LoadFileToStringArray drops the empty line
		// this would cause, so a saved array loads back with the same number of lines.
		All += TEXT("\n");
	}
	return SaveStringToFile(All, Filename, EncodingOptions);
}

IFileManager& IFileManager::Get()
{
	static IFileManager Instance;
	return Instance;
}

bool IFileManager::FileExists(const TCHAR* Filename) const { return FPaths::FileExists(Filename); }
bool IFileManager::DirectoryExists(const TCHAR* Directory) const { return FPaths::DirectoryExists(Directory); }

bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree)
{
	std::error_code Error;
	if (bTree)
	{
		fs::create_directories(ToPath(Path), Error);
	}
	else
	{
		fs::create_directory(ToPath(Path), Error);
	}
	// Judges by the final state, since the create calls also return false when the directory
	// already exists, which counts as success here.
	return DirectoryExists(Path);
}

bool IFileManager::Delete(const TCHAR* Filename)
{
	std::error_code Error;
	// Reports whether something was removed, so deleting a missing file returns false.
	return fs::remove(ToPath(Filename), Error);
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool bRequireExists, bool bTree)
{
	std::error_code Error;
	if (!DirectoryExists(Path))
	{
		// A directory that is already gone counts as success unless the caller insists that it was
		// there.
		return !bRequireExists;
	}
	if (bTree)
	{
		fs::remove_all(ToPath(Path), Error);
	}
	else
	{
		// Without bTree only an empty directory can be removed; one with content stays, and the
		// check below returns false.
		fs::remove(ToPath(Path), Error);
	}
	return !DirectoryExists(Path);
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src)
{
	std::error_code Error;
	// The destination is the first parameter here but the second one for rename, hence the swap. A
	// rename cannot move a file between file systems; that returns false.
	fs::rename(ToPath(Src), ToPath(Dest), Error);
	return !Error;
}

int64 IFileManager::FileSize(const TCHAR* Filename) const
{
	std::error_code Error;
	const auto Size = fs::file_size(ToPath(Filename), Error);
	return Error ? (int64)INDEX_NONE : (int64)Size;
}

void IFileManager::FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool bFiles, bool bDirectories) const
{
	const FString Pattern(Filename);
	const FString Directory = FPaths::GetPath(Pattern);
	const FString Wildcard = FPaths::GetCleanFilename(Pattern);
	std::error_code Error;
	for (fs::directory_iterator It(ToPath(*Directory), Error), End; !Error && It != End; It.increment(Error))
	{
		const bool bIsDir = It->is_directory(Error);
		// Whatever is not a directory counts as a file here.
		if ((bIsDir && !bDirectories) || (!bIsDir && !bFiles))
		{
			continue;
		}
		const FString Name = FString::FromUtf8(It->path().filename().string().c_str());
		if (Wildcard.IsEmpty() || Name.MatchesWildcard(Wildcard))
		{
			// Adds bare names without the directory, after whatever FileNames already holds.
			// Subdirectories are not searched, and the order is the file system's own.
			FileNames.Add(Name);
		}
	}
}

// --- time ---

namespace
{
	// A steady clock never runs backwards when the system time is changed, so differences between
	// two readings cannot be negative.
	const std::chrono::steady_clock::time_point GClockStart = std::chrono::steady_clock::now();
}

double FPlatformTime::Seconds()
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - GClockStart).count();
}

uint64 FPlatformTime::Cycles64()
{
	// One cycle is one nanosecond here, not a processor tick.
	return (uint64)std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - GClockStart).count();
}

uint32 FPlatformTime::Cycles()
{
	// Keeps the low 32 bits, which wrap about every 4.29 seconds. Unsigned subtraction of two
	// readings is still right for intervals shorter than that.
	return (uint32)Cycles64();
}

// --- FApp ---

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	// Derived from the array itself, so the limit follows if the buffer is resized; it holds only
	// while GInternalProjectName is a true array and not a pointer.
	const int32 Capacity = (int32)(sizeof(GInternalProjectName) / sizeof(GInternalProjectName[0]));
	int32 Index = 0;
	for (; InProjectName && InProjectName[Index] && Index < Capacity - 1; ++Index)
	{
		GInternalProjectName[Index] = InProjectName[Index];
	}
	// The loop stops at Capacity - 1 at the latest, so the terminator always fits and longer names
	// are cut. A null name ends the loop at once and gives an empty string.
	GInternalProjectName[Index] = 0;
}
