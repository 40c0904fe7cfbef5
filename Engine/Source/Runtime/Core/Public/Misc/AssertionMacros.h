// check/verify/ensure: a failed check logs "file:line" and the message to the log and stderr, then aborts.
#pragma once

#include "HAL/PlatformTypes.h"
#include "Misc/VarArgs.h"

struct CORE_API FDebug
{
	[[noreturn]] static void CheckFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::wstring& Message);
	// Logs an ensure failure (the caller makes sure it happens once per call site).
	static void EnsureFailed(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const std::wstring& Message);

	template <typename... ArgTypes>
	[[noreturn]] static void CheckFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Fmt, ArgTypes... Args)
	{
		CheckFailed(Expr, File, Line, UE::Core::Private::Format(Fmt, Args...));
	}
	template <typename... ArgTypes>
	static bool EnsureFailedf(const ANSICHAR* Expr, const ANSICHAR* File, int32 Line, const TCHAR* Fmt, ArgTypes... Args)
	{
		EnsureFailed(Expr, File, Line, UE::Core::Private::Format(Fmt, Args...));
		return false;
	}
	// Called once when a check fails inside the handling of another failure: straight to stderr and abort.
	[[noreturn]] static void AbortWithMessage(const ANSICHAR* Message);
};

#define check(expr) do { if (UNLIKELY(!(expr))) { FDebug::CheckFailed(#expr, __FILE__, __LINE__, std::wstring()); } } while (0)
#define checkf(expr, format, ...) do { if (UNLIKELY(!(expr))) { FDebug::CheckFailedf(#expr, __FILE__, __LINE__, format __VA_OPT__(,) __VA_ARGS__); } } while (0)
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format __VA_OPT__(,) __VA_ARGS__)
#define checkNoEntry() FDebug::CheckFailed("Enclosing block should never be called", __FILE__, __LINE__, std::wstring())
#define unimplemented() FDebug::CheckFailed("Unimplemented function called", __FILE__, __LINE__, std::wstring())
#define checkCode(Code) do { Code; } while (0)
#define checkSlow(expr) do { } while (0)
#define checkfSlow(expr, format, ...) do { } while (0)
#define verifySlow(expr) do { (void)(expr); } while (0)

// Each expansion holds its own "already reported" flag, so every call site reports at most once.
#define UE_ENSURE_IMPL(bAlways, expr, ...) \
	(LIKELY(!!(expr)) || ([&]() -> bool { \
		static bool bReported = false; \
		if ((bAlways) || !bReported) { bReported = true; FDebug::EnsureFailedf(#expr, __FILE__, __LINE__, __VA_ARGS__); } \
		return false; }()))
#define ensure(expr) UE_ENSURE_IMPL(false, expr, TEXT(""))
#define ensureMsgf(expr, format, ...) UE_ENSURE_IMPL(false, expr, format __VA_OPT__(,) __VA_ARGS__)
#define ensureAlways(expr) UE_ENSURE_IMPL(true, expr, TEXT(""))
#define ensureAlwaysMsgf(expr, format, ...) UE_ENSURE_IMPL(true, expr, format __VA_OPT__(,) __VA_ARGS__)
