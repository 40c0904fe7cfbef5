// UE_LOG and the log category declaration macros.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogMyGame, Log, All);   // in a header
//   DEFINE_LOG_CATEGORY(LogMyGame);                       // in one .cpp
//   UE_LOG(LogMyGame, Warning, TEXT("%s has %d items"), *Name, Count);
//
// Lines go to GLog. Fatal logs, flushes and aborts the process.
#pragma once

#include "HAL/Platform.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Misc/VarArgs.h"
#include <string>

// Turns a log statement into a formatted message and passes it on with its source location,
// category and level. UE_LOG first tests the level against the category's compile-time cap, then
// either takes the fatal path or asks the category's runtime verbosity. The declaration macros
// create one struct type per category, named FLogCategory plus the category name, and the logging
// macros rebuild that name to find the cap.
struct CORE_API FMsg
{
	static void LogString(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const std::wstring& Message);
	[[noreturn]] static void FatalAbort(const ANSICHAR* File, int32 Line, const FName& Category, const std::wstring& Message);

	template <typename... ArgTypes>
	static void Logf(const ANSICHAR* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ArgTypes... Args)
	{
		LogString(File, Line, Category, Verbosity, UE::Core::Private::Format(Fmt, Args...));
	}
	template <typename... ArgTypes>
	[[noreturn]] static void LogFatalf(const ANSICHAR* File, int32 Line, const FName& Category, const TCHAR* Fmt, ArgTypes... Args)
	{
		FatalAbort(File, Line, Category, UE::Core::Private::Format(Fmt, Args...));
	}
};

// The level is pasted after ELogVerbosity::, so callers must pass a bare enumerator name such as
// Warning, not a variable.
#define UE_LOG_EXPAND_IS_FATAL(Verbosity) ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)

// The format arguments are evaluated only if the message passes both filters, so they must not
// carry side effects the program relies on. Fatal skips the IsSuppressed test, so lowering the
// runtime verbosity can't silence it; the compile-time cap still applies. The do/while (0) makes
// the macro a single statement, usable in an unbraced if/else.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= (int32)FLogCategory##CategoryName::CompileTimeVerbosity) \
		{ \
			if constexpr (UE_LOG_EXPAND_IS_FATAL(Verbosity)) \
			{ \
				FMsg::LogFatalf(__FILE__, __LINE__, CategoryName.GetCategoryName(), Format __VA_OPT__(,) __VA_ARGS__); \
			} \
			else if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				FMsg::Logf(__FILE__, __LINE__, CategoryName.GetCategoryName(), ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (0)

// Condition is evaluated even when the category then filters out the message.
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (0)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) \
	(((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= (int32)FLogCategory##CategoryName::CompileTimeVerbosity) && !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// A comma outside parentheses in ExecuteIfUnsuppressed would split it into extra macro arguments.
#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteIfUnsuppressed) \
	do { if (UE_LOG_ACTIVE(CategoryName, Verbosity)) { ExecuteIfUnsuppressed; } } while (0)

// Defines the struct but only declares the object, so a header can be included in many .cpp files
// while DEFINE_LOG_CATEGORY supplies the single instance.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

// Takes no levels because they are part of the struct type, so the matching declaration must come
// first.
#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// At file scope, static gives each .cpp its own object, so a runtime verbosity change in one
// doesn't reach another's.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
