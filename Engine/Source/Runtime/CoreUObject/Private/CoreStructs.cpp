// Reflection of the core math types, described by hand: no generated code can see Core's headers.
#include "UObject/CoreStructs.h"
#include "UObject/GeneratedCppIncludes.h"

namespace
{
	// Uses the same package path as the intrinsic classes, so the math structures and the object
	// system's own types share one package name.
	UPackage* CoreUObjectPackage()
	{
		return ZarnReflection::ConstructPackage(TEXT("/Script/CoreUObject"), PKG_CompiledIn);
	}

	// Shared by all members described below, so a change here alters the flags of each of them.
	constexpr EPropertyFlags MemberFlags = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);

	// Builds the record on the first call and returns the cached one afterwards. Size and
	// alignment come from T, so T must be the type that Name and Build describe.
	template <typename T>
	UScriptStruct* Construct(UScriptStruct*& Slot, const TCHAR* Name, void (*Build)(UScriptStruct*))
	{
		if (!Slot)
		{
			// Slot is filled only after construction returns, so Build must not ask for the same
			// structure: it would find the slot still empty and start a second construction.
			Slot = ZarnReflection::ConstructScriptStruct(CoreUObjectPackage(), nullptr, Name, sizeof(T), alignof(T), Build);
		}
		return Slot;
	}

	// The names here must match those passed to Construct, without the F prefix. The UScriptStruct
	// constructor looks up C++ operations by that name and falls back to property-by-property
	// handling when it finds none.
	ZarnReflection::TStructOpsRegistrar<FVector> GVectorOps(TEXT("Vector"));
	ZarnReflection::TStructOpsRegistrar<FVector2D> GVector2DOps(TEXT("Vector2D"));
	ZarnReflection::TStructOpsRegistrar<FRotator> GRotatorOps(TEXT("Rotator"));
	ZarnReflection::TStructOpsRegistrar<FQuat> GQuatOps(TEXT("Quat"));
	ZarnReflection::TStructOpsRegistrar<FColor> GColorOps(TEXT("Color"));
	ZarnReflection::TStructOpsRegistrar<FLinearColor> GLinearColorOps(TEXT("LinearColor"));
}

// The slot is a function-local static, so each structure has its own cache. The lambda captures
// nothing, which is what lets it convert to the plain function pointer Construct takes.
UScriptStruct* Z_Construct_UScriptStruct_FVector()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FVector>(Struct, TEXT("Vector"), [](UScriptStruct* S) {
		// The new pointers are not kept here; each property is given S, the structure it
		// describes. The accessor is generated from a member pointer, so no offset is written by
		// hand.
		new FFloatProperty(S, TEXT("X"), MemberFlags, &ZarnReflection::MemberAccessor<&FVector::X>);
		new FFloatProperty(S, TEXT("Y"), MemberFlags, &ZarnReflection::MemberAccessor<&FVector::Y>);
		new FFloatProperty(S, TEXT("Z"), MemberFlags, &ZarnReflection::MemberAccessor<&FVector::Z>);
	});
}

// Describes two members only; the template argument, name and accessors must all refer to
// FVector2D, as a mix-up would describe the wrong memory.
UScriptStruct* Z_Construct_UScriptStruct_FVector2D()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FVector2D>(Struct, TEXT("Vector2D"), [](UScriptStruct* S) {
		new FFloatProperty(S, TEXT("X"), MemberFlags, &ZarnReflection::MemberAccessor<&FVector2D::X>);
		new FFloatProperty(S, TEXT("Y"), MemberFlags, &ZarnReflection::MemberAccessor<&FVector2D::Y>);
	});
}

// Members are described in the order Pitch, Yaw, Roll. StaticLink keeps the order in which a
// structure's properties were added, so this is also the order of later walks.
UScriptStruct* Z_Construct_UScriptStruct_FRotator()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FRotator>(Struct, TEXT("Rotator"), [](UScriptStruct* S) {
		new FFloatProperty(S, TEXT("Pitch"), MemberFlags, &ZarnReflection::MemberAccessor<&FRotator::Pitch>);
		new FFloatProperty(S, TEXT("Yaw"), MemberFlags, &ZarnReflection::MemberAccessor<&FRotator::Yaw>);
		new FFloatProperty(S, TEXT("Roll"), MemberFlags, &ZarnReflection::MemberAccessor<&FRotator::Roll>);
	});
}

// W comes last, after the three X, Y, Z components.
UScriptStruct* Z_Construct_UScriptStruct_FQuat()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FQuat>(Struct, TEXT("Quat"), [](UScriptStruct* S) {
		new FFloatProperty(S, TEXT("X"), MemberFlags, &ZarnReflection::MemberAccessor<&FQuat::X>);
		new FFloatProperty(S, TEXT("Y"), MemberFlags, &ZarnReflection::MemberAccessor<&FQuat::Y>);
		new FFloatProperty(S, TEXT("Z"), MemberFlags, &ZarnReflection::MemberAccessor<&FQuat::Z>);
		new FFloatProperty(S, TEXT("W"), MemberFlags, &ZarnReflection::MemberAccessor<&FQuat::W>);
	});
}

// Uses byte properties, unlike the float structures, and the order B, G, R, A. Each accessor names
// its own member, so the order affects walks over the properties, not which channel a name
// reaches.
UScriptStruct* Z_Construct_UScriptStruct_FColor()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FColor>(Struct, TEXT("Color"), [](UScriptStruct* S) {
		new FByteProperty(S, TEXT("B"), MemberFlags, &ZarnReflection::MemberAccessor<&FColor::B>);
		new FByteProperty(S, TEXT("G"), MemberFlags, &ZarnReflection::MemberAccessor<&FColor::G>);
		new FByteProperty(S, TEXT("R"), MemberFlags, &ZarnReflection::MemberAccessor<&FColor::R>);
		new FByteProperty(S, TEXT("A"), MemberFlags, &ZarnReflection::MemberAccessor<&FColor::A>);
	});
}

// Four floats in the order R, G, B, A, which differs from FColor; code that walks both structures
// side by side must match channels by name.
UScriptStruct* Z_Construct_UScriptStruct_FLinearColor()
{
	static UScriptStruct* Struct = nullptr;
	return Construct<FLinearColor>(Struct, TEXT("LinearColor"), [](UScriptStruct* S) {
		new FFloatProperty(S, TEXT("R"), MemberFlags, &ZarnReflection::MemberAccessor<&FLinearColor::R>);
		new FFloatProperty(S, TEXT("G"), MemberFlags, &ZarnReflection::MemberAccessor<&FLinearColor::G>);
		new FFloatProperty(S, TEXT("B"), MemberFlags, &ZarnReflection::MemberAccessor<&FLinearColor::B>);
		new FFloatProperty(S, TEXT("A"), MemberFlags, &ZarnReflection::MemberAccessor<&FLinearColor::A>);
	});
}

namespace
{
	// Each entry passes the address of a construct function rather than calling it, so no record
	// is built by the argument itself. Path and name repeat those used in construction and must be
	// changed together with them.
	ZarnReflection::FCompiledInDeferStruct GVector(&Z_Construct_UScriptStruct_FVector, TEXT("/Script/CoreUObject"), TEXT("Vector"));
	ZarnReflection::FCompiledInDeferStruct GVector2D(&Z_Construct_UScriptStruct_FVector2D, TEXT("/Script/CoreUObject"), TEXT("Vector2D"));
	ZarnReflection::FCompiledInDeferStruct GRotator(&Z_Construct_UScriptStruct_FRotator, TEXT("/Script/CoreUObject"), TEXT("Rotator"));
	ZarnReflection::FCompiledInDeferStruct GQuat(&Z_Construct_UScriptStruct_FQuat, TEXT("/Script/CoreUObject"), TEXT("Quat"));
	ZarnReflection::FCompiledInDeferStruct GColor(&Z_Construct_UScriptStruct_FColor, TEXT("/Script/CoreUObject"), TEXT("Color"));
	ZarnReflection::FCompiledInDeferStruct GLinearColor(&Z_Construct_UScriptStruct_FLinearColor, TEXT("/Script/CoreUObject"), TEXT("LinearColor"));
}
