// Log categories: a name plus a runtime verbosity, capped by a compile-time verbosity.
#pragma once

#include "HAL/Platform.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// Holds a category's name and its runtime verbosity, which decides whether a message level gets
// through. FLogCategory fixes the default and the compile-time cap as template arguments and hands
// them to this base, so code that knows the derived type can test the cap during compilation and
// ask IsSuppressed only at run time.
struct CORE_API FLogCategoryBase
{
	FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity);

	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		// The mask strips flag bits so that just the level is compared. Levels up to and including
		// Verbosity pass; raising Verbosity lets more through.
		return !((VerbosityLevel & ELogVerbosity::VerbosityMask) <= Verbosity);
	}
	FORCEINLINE const FName& GetCategoryName() const { return CategoryFName; }
	FORCEINLINE ELogVerbosity::Type GetVerbosity() const { return (ELogVerbosity::Type)Verbosity; }
	// Clamped to the compile-time verbosity.
	void SetVerbosity(ELogVerbosity::Type Verbosity);
	void ResetToDefault() { SetVerbosity(DefaultVerbosity); }
	ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }

private:
	uint8 Verbosity;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
	FName CategoryFName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity, "Invalid default verbosity.");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Invalid compile time verbosity.");

	// Hides the base's private member of the same name with a constant, which UE_LOG needs for its
	// if constexpr test.
	enum
	{
		CompileTimeVerbosity = (int32)InCompileTimeVerbosity
	};

	FORCEINLINE explicit FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
