// Type-safe printf-style formatting used by FString::Printf, UE_LOG, checkf and friends.
//
// The arguments are captured by type (no C varargs), so a %d given an int64 or a %f given an int prints the
// value instead of reading garbage, and passing an FString where a `const TCHAR*` is expected is a compile
// error (write *Str, as with the engine).
#pragma once

#include "HAL/PlatformTypes.h"
#include <string>
#include <type_traits>

namespace UE::Core::Private
{
	struct FFormatArg
	{
		enum class EKind : uint8 { SInt, UInt, Float, Pointer, WideString, AnsiString };
		EKind Kind = EKind::SInt;
		uint8 Size = 4; // byte size of the original integer, so %u of a negative int32 wraps at 32 bits
		union
		{
			int64 I;
			uint64 U;
			double D;
			const void* P;
			const TCHAR* W;
			const ANSICHAR* A;
		};

		FFormatArg() : I(0) {}

		template <typename T>
		static FFormatArg Make(T Value)
		{
			FFormatArg Arg;
			using D = std::remove_cv_t<T>;
			if constexpr (std::is_same_v<D, bool>)
			{
				Arg.Kind = EKind::SInt; Arg.I = Value ? 1 : 0;
			}
			else if constexpr (std::is_enum_v<D>)
			{
				return Make(static_cast<std::underlying_type_t<D>>(Value));
			}
			else if constexpr (std::is_integral_v<D>)
			{
				Arg.Size = (uint8)sizeof(D);
				if constexpr (std::is_signed_v<D>) { Arg.Kind = EKind::SInt; Arg.I = (int64)Value; }
				else { Arg.Kind = EKind::UInt; Arg.U = (uint64)Value; }
			}
			else if constexpr (std::is_floating_point_v<D>)
			{
				Arg.Kind = EKind::Float; Arg.D = (double)Value;
			}
			else if constexpr (std::is_same_v<D, TCHAR*> || std::is_same_v<D, const TCHAR*>)
			{
				Arg.Kind = EKind::WideString; Arg.W = Value;
			}
			else if constexpr (std::is_same_v<D, ANSICHAR*> || std::is_same_v<D, const ANSICHAR*>)
			{
				Arg.Kind = EKind::AnsiString; Arg.A = Value;
			}
			else if constexpr (std::is_pointer_v<D> || std::is_null_pointer_v<D>)
			{
				Arg.Kind = EKind::Pointer; Arg.P = (const void*)Value;
			}
			else
			{
				static_assert(std::is_pointer_v<D>, "Printf-style formatting takes scalars and C strings only: pass *MyString for an FString, *MyName.ToString() for an FName");
			}
			return Arg;
		}
	};

	CORE_API std::wstring FormatWithArgs(const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);

	template <typename... ArgTypes>
	std::wstring Format(const TCHAR* Fmt, ArgTypes... Args)
	{
		if constexpr (sizeof...(ArgTypes) == 0)
		{
			return FormatWithArgs(Fmt, nullptr, 0);
		}
		else
		{
			const FFormatArg Packed[] = { FFormatArg::Make(Args)... };
			return FormatWithArgs(Fmt, Packed, (int32)sizeof...(ArgTypes));
		}
	}
}
