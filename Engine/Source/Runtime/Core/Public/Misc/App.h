// FApp: application-wide state (project name, frame times).
#pragma once

#include "HAL/Platform.h"
#include "CoreGlobals.h"

// Holds process-wide flags and frame times in static members that the setters simply overwrite. No
// time is derived from another: the caller computes DeltaTime and stores it. For a new frame, call
// UpdateLastTime before SetCurrentTime, since it copies the current time into the last one. There
// is no locking, so access from several threads needs outside ordering.
class CORE_API FApp
{
public:
	// GInternalProjectName (set by IMPLEMENT_PRIMARY_GAME_MODULE).
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	static void SetProjectName(const TCHAR* InProjectName);
	static const TCHAR* GetName() { return GetProjectName(); }
	// Tests only the first character, so GInternalProjectName must point to a string, if an empty
	// one.
	static bool HasProjectName() { return GInternalProjectName[0] != 0; }
	static bool IsGame() { return bIsGame; }
	static void SetIsGame(bool bInIsGame) { bIsGame = bInIsGame; }
	static bool IsUnattended() { return bUnattended; }
	static void SetUnattended(bool bInUnattended) { bUnattended = bInUnattended; }
	static bool CanEverRender() { return bCanEverRender; }
	static void SetCanEverRender(bool bInCanEverRender) { bCanEverRender = bInCanEverRender; }

	static double GetCurrentTime() { return CurrentTime; }
	static void SetCurrentTime(double Seconds) { CurrentTime = Seconds; }
	static double GetLastTime() { return LastTime; }
	// With CurrentTime 10.0, calling this and then SetCurrentTime(10.5) leaves LastTime at 10.0;
	// the reverse order would make both 10.5.
	static void UpdateLastTime() { LastTime = CurrentTime; }
	static double GetDeltaTime() { return DeltaTime; }
	static void SetDeltaTime(double Seconds) { DeltaTime = Seconds; }
	static double GetFixedDeltaTime() { return FixedDeltaTime; }
	static void SetFixedDeltaTime(double Seconds) { FixedDeltaTime = Seconds; }
	static bool UseFixedTimeStep() { return bUseFixedTimeStep; }
	static void SetUseFixedTimeStep(bool bVal) { bUseFixedTimeStep = bVal; }
	static double GetIdleTime() { return IdleTime; }
	static void SetIdleTime(double Seconds) { IdleTime = Seconds; }

private:
	static inline bool bIsGame = true;
	static inline bool bUnattended = false;
	static inline bool bCanEverRender = true;
	static inline bool bUseFixedTimeStep = false;
	static inline double CurrentTime = 0.0;
	static inline double LastTime = 0.0;
	// Gives readers a nonzero step before the first SetDeltaTime.
	static inline double DeltaTime = 1.0 / 30.0;
	static inline double FixedDeltaTime = 1.0 / 30.0;
	static inline double IdleTime = 0.0;
};
