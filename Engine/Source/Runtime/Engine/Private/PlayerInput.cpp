// Player input: key states, the input configuration's mappings, and running the bindings of the input stack.
#include "GameFramework/PlayerInput.h"
#include "Components/InputComponent.h"

// Collects key and axis events between frames and turns them into calls of bound handlers once per
// frame. InputKey and InputAxis only record into the key states; ProcessInputStack matches those
// against the mappings, walking the stack from its last entry, the highest priority, downward. It
// then clears the per-frame counts, so it must run once per frame, after the events have arrived.
UInputSettings::UInputSettings() = default;
UPlayerInput::UPlayerInput() = default;

void UPlayerInput::InitializeFromSettings()
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	ActionMappings = Settings->ActionMappings;
	AxisMappings = Settings->AxisMappings;
}

bool UPlayerInput::InputKey(FName Key, EInputEvent Event, float AmountDepressed)
{
	if (Key.IsNone() || Event >= IE_MAX)
	{
		return false;
	}
	FKeyState& State = KeyStates.FindOrAdd(Key);
	switch (Event)
	{
	case IE_Pressed:
		// A press of a key that is already down is a repeat, not a second press.
		if (State.bDown)
		{
			++State.EventCounts[IE_Repeat];
			return true;
		}
		State.bDown = true;
		State.Value = AmountDepressed;
		break;
	case IE_Released:
		if (!State.bDown)
		{
			// A release without a recorded press is refused and triggers no handler.
			return false;
		}
		State.bDown = false;
		State.Value = 0.f;
		break;
	default:
		break;
	}
	// Counting events, not just the state, keeps a press and release within one frame from being
	// lost.
	++State.EventCounts[Event];
	return true;
}

bool UPlayerInput::InputAxis(FName Key, float Delta)
{
	if (Key.IsNone())
	{
		return false;
	}
	KeyStates.FindOrAdd(Key).AxisDelta += Delta;
	return true;
}

bool UPlayerInput::IsPressed(FName Key) const
{
	const FKeyState* State = KeyStates.Find(Key);
	return State && State->bDown;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused)
{
	(void)DeltaTime;
	TArray<FName> ConsumedKeys;
	for (int32 StackIndex = InputComponentStack.Num() - 1; StackIndex >= 0; --StackIndex)
	{
		UInputComponent* Component = InputComponentStack[StackIndex];
		if (!IsValid(Component))
		{
			continue;
		}
		// Keys consumed by this component are held back until it is done, so its own bindings can
		// share a key while lower ones lose it.
		TArray<FName> ConsumedHere;
		for (int32 i = 0; i < Component->GetNumActionBindings(); ++i)
		{
			// Copied: a handler may add bindings to this very component.
			FInputActionBinding Binding = Component->GetActionBinding(i);
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				// Skipped events are still cleared below, so a press made during pause doesn't
				// fire afterwards.
				continue;
			}
			for (const FInputActionKeyMapping& Mapping : ActionMappings)
			{
				if (Mapping.ActionName != Binding.ActionName || ConsumedKeys.Contains(Mapping.Key))
				{
					continue;
				}
				const FKeyState* State = KeyStates.Find(Mapping.Key);
				const int32 Events = State ? State->EventCounts[Binding.KeyEvent] : 0;
				for (int32 e = 0; e < Events; ++e)
				{
					Binding.ActionDelegate.ExecuteIfBound();
				}
				if (Events > 0 && Binding.bConsumeInput)
				{
					ConsumedHere.AddUnique(Mapping.Key);
				}
			}
		}
		for (FInputAxisBinding& Binding : Component->AxisBindings)
		{
			if (bGamePaused && !Binding.bExecuteWhenPaused)
			{
				continue;
			}
			float Value = 0.f;
			for (const FInputAxisKeyMapping& Mapping : AxisMappings)
			{
				if (Mapping.AxisName != Binding.AxisName || ConsumedKeys.Contains(Mapping.Key))
				{
					continue;
				}
				if (const FKeyState* State = KeyStates.Find(Mapping.Key))
				{
					// Keys add up: two held at value 1 with scales 1 and -1 cancel to 0.
					Value += (State->Value + State->AxisDelta) * Mapping.Scale;
					if (Binding.bConsumeInput && (State->bDown || State->AxisDelta != 0.f))
					{
						ConsumedHere.AddUnique(Mapping.Key);
					}
				}
			}
			Binding.AxisValue = Value;
			// Runs every frame, even at 0, so handlers learn that the input has stopped.
			Binding.AxisDelegate.ExecuteIfBound(Value);
		}
		ConsumedKeys.Append(ConsumedHere);
		if (Component->bBlockInput)
		{
			break;
		}
	}
	// Held keys stay held; this frame's events and mouse movement are used up.
	for (auto& Pair : KeyStates)
	{
		for (int32& Count : Pair.Value.EventCounts)
		{
			Count = 0;
		}
		Pair.Value.AxisDelta = 0.f;
	}
}
