// GLog: the output device that copies every log line to the registered devices. It starts with one
// built-in device writing "Category: Verbosity: message" to stderr ("Category: message" for Log),
// which SetEchoToStdErr(false) silences.
#pragma once

#include "Misc/OutputDevice.h"
#include "Containers/Array.h"

class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	// Never destroyed: logging keeps working in static destructors.
	static FOutputDeviceRedirector* Get();

	void AddOutputDevice(FOutputDevice* OutputDevice);
	void RemoveOutputDevice(FOutputDevice* OutputDevice);
	bool IsRedirectingTo(FOutputDevice* OutputDevice) const;

	// Returns the previous setting.
	bool SetEchoToStdErr(bool bEcho);
	bool IsEchoingToStdErr() const { return bEchoToStdErr; }

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	void TearDown() override;

	// The text the stderr echo and the log file write for a line.
	static FString FormatLogLine(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category);

private:
	FOutputDeviceRedirector() = default;

	TArray<FOutputDevice*> OutputDevices;
	bool bEchoToStdErr = true;
};

// Writes formatted lines to a UTF-8 file (created with its directories on first write, truncated).
// Not installed by default: the launcher adds one for Saved/Logs/<Project>.log.
class CORE_API FOutputDeviceFile : public FOutputDevice
{
public:
	explicit FOutputDeviceFile(const TCHAR* InFilename);
	~FOutputDeviceFile() override;
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	void TearDown() override;
	const FString& GetFilename() const;

private:
	struct FImpl;
	FImpl* Impl;
};

extern CORE_API FOutputDeviceRedirector* GLog;
