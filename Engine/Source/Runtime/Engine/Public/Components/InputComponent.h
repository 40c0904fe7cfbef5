// UInputComponent: an actor's bindings of input names to handlers, processed through the input stack.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/DelegateInstancesUObject.h"
#include "InputComponent.generated.h"

DECLARE_DELEGATE(FInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FInputAxisHandlerSignature, float);

struct FInputBinding
{
	// A binding that consumes its input hides it from components lower in the stack.
	bool bConsumeInput = true;
	bool bExecuteWhenPaused = false;
};

struct FInputActionBinding : FInputBinding
{
	FName ActionName;
	EInputEvent KeyEvent = IE_Pressed;
	FInputActionHandlerSignature ActionDelegate;
	FInputActionBinding() = default;
	FInputActionBinding(FName InActionName, EInputEvent InKeyEvent) : ActionName(InActionName), KeyEvent(InKeyEvent) {}
};

struct FInputAxisBinding : FInputBinding
{
	FName AxisName;
	FInputAxisHandlerSignature AxisDelegate;
	// The value the axis had in the last frame it was processed.
	float AxisValue = 0.f;
	FInputAxisBinding() = default;
	explicit FInputAxisBinding(FName InAxisName) : AxisName(InAxisName) {}
};

UCLASS(Transient)
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()
public:
	UInputComponent();

	// Higher priorities are processed first; a component that blocks input hides it from the rest.
	int32 Priority = 0;
	bool bBlockInput = false;
	TArray<FInputAxisBinding> AxisBindings;

	template <class UserClass>
	FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object, void (UserClass::*Func)())
	{
		FInputActionBinding Binding(ActionName, KeyEvent);
		Binding.ActionDelegate.BindUObject(Object, Func);
		return AddActionBinding(std::move(Binding));
	}
	template <class UserClass>
	FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object, void (UserClass::*Func)(float))
	{
		FInputAxisBinding Binding(AxisName);
		Binding.AxisDelegate.BindUObject(Object, Func);
		AxisBindings.Add(std::move(Binding));
		return AxisBindings.Last();
	}
	// An axis whose value is only read (GetAxisValue), not handled.
	FInputAxisBinding& BindAxis(FName AxisName);
	FInputActionBinding& AddActionBinding(FInputActionBinding Binding);
	int32 GetNumActionBindings() const { return ActionBindings.Num(); }
	FInputActionBinding& GetActionBinding(int32 Index) { return ActionBindings[Index]; }
	const TArray<FInputActionBinding>& GetActionBindings() const { return ActionBindings; }
	void ClearActionBindings() { ActionBindings.Empty(); }
	float GetAxisValue(FName AxisName) const;
	bool HasBindings() const { return ActionBindings.Num() > 0 || AxisBindings.Num() > 0; }

private:
	TArray<FInputActionBinding> ActionBindings;
};
