// What the reader must not mistake for declarations: comments, literals, directives, inline bodies.
#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#define NOT_REFLECTED(X) UPROPERTY(X) int32 X; \
	UCLASS(Broken) class UBroken;
/* UCLASS(Bogus) class UInComment : public UObject { }; */
// UPROPERTY(Bogus) in a line comment
#include "Skipping.generated.h"

namespace Zoo { inline const char* Text = "UPROPERTY(Bogus) { ( [ \" "; }
inline const char Quote = '{';
inline const char* Raw = R"x(UFUNCTION(Bogus) })x";

class FPlainHelper
{
public:
	int Value = 0; // not reflected: no GENERATED_BODY needed
	void Method() { struct { int A; } Local{}; (void)Local; }
};

UCLASS()
class ZARN_V005_API ASkipping : public AActor
{
	GENERATED_BODY()

	void Helper()
	{
		auto Lambda = [this]() { return Counter + 1; };
		if (Lambda() > 2) { Counter = 0; }
	}
	struct FNested { int Inner; public: int AlsoPublic; };

public:
	UPROPERTY(EditAnywhere /* a comment in the specifiers */, Category = "A|B") // and after
	int32 Counter = 3;

	UFUNCTION(BlueprintCallable) void Tick(float Delta) override { Counter += static_cast<int32>(Delta); }
};
