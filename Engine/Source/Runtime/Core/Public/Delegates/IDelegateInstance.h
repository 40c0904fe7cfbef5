// FDelegateHandle and IDelegateInstance: the identity and the type-independent face of a delegate binding.
#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"
#include "UObject/NameTypes.h"

class UObject;

class CORE_API FDelegateHandle
{
public:
	enum EGenerateNewHandleType { GenerateNewHandle };

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	bool IsValid() const { return ID != 0; }
	void Reset() { ID = 0; }
	bool operator==(const FDelegateHandle& Rhs) const { return ID == Rhs.ID; }
	bool operator!=(const FDelegateHandle& Rhs) const { return ID != Rhs.ID; }
	friend uint32 GetTypeHash(const FDelegateHandle& Key) { return GetTypeHash(Key.ID); }

private:
	static uint64 GenerateNewID();
	uint64 ID = 0;
};

class IDelegateInstance
{
public:
	virtual ~IDelegateInstance() = default;

	// The reflected function name for by-name bindings; NAME_None otherwise.
	virtual FName TryGetBoundFunctionName() const { return NAME_None; }
	// The UObject the binding holds (weakly), or null for bindings that are not to a UObject.
	virtual UObject* GetUObject() const = 0;
	// The object the binding acts on (raw object, UObject, ...), for timers and RemoveAll; may be null.
	virtual const void* GetObjectForTimerManager() const = 0;
	virtual bool HasSameObject(const void* UserObject) const = 0;
	// False when the bound object is gone: the binding must not be executed.
	virtual bool IsSafeToExecute() const = 0;
	// True when the binding can be dropped (its object is gone).
	virtual bool IsCompactable() const { return !IsSafeToExecute(); }
	virtual FDelegateHandle GetHandle() const = 0;
};
