// FOutputDevice: anything log lines can be written to.
#pragma once

#include "HAL/Platform.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"
#include "Misc/VarArgs.h"

// Funnels the logging calls into the pure virtual three-argument Serialize, the one method a
// device must implement. Log passes a ready string through, while Logf and CategorizedLogf format
// first and hand on the resulting text. Calls that name no category pass a default-constructed
// FName.
class CORE_API FOutputDevice
{
public:
	virtual ~FOutputDevice() = default;

	// One call per log line; V has no trailing newline.
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	// Drops Time, so a device without timestamps implements just the other overload. A subclass
	// that declares only one of the two hides the other from calls made through the subclass type.
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, double Time)
	{
		(void)Time;
		Serialize(V, Verbosity, Category);
	}
	virtual void Flush() {}
	virtual void TearDown() {}
	virtual bool CanBeUsedOnAnyThread() const { return false; }

	void Log(const TCHAR* S) { Serialize(S, ELogVerbosity::Log, FName()); }
	void Log(ELogVerbosity::Type Verbosity, const TCHAR* S) { Serialize(S, Verbosity, FName()); }
	void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* S) { Serialize(S, Verbosity, Category); }

	template <typename... ArgTypes>
	void Logf(const TCHAR* Fmt, ArgTypes... Args)
	{
		// The formatted string is a temporary that dies at the end of this statement, so a device
		// that keeps the text must copy it inside Serialize.
		Serialize(UE::Core::Private::Format(Fmt, Args...).c_str(), ELogVerbosity::Log, FName());
	}
	template <typename... ArgTypes>
	void Logf(ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ArgTypes... Args)
	{
		Serialize(UE::Core::Private::Format(Fmt, Args...).c_str(), Verbosity, FName());
	}
	template <typename... ArgTypes>
	void CategorizedLogf(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, ArgTypes... Args)
	{
		Serialize(UE::Core::Private::Format(Fmt, Args...).c_str(), Verbosity, Category);
	}
};
