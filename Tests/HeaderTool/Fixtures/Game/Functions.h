// Every parameter kind and every function specifier.
#pragma once
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Functions.generated.h"

USTRUCT()
struct FPayload
{
	GENERATED_BODY()
	UPROPERTY() int32 Value = 0;
};

UCLASS()
class ZARN_V005_API AFunctionZoo : public AActor
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintCallable, Category="Zoo", meta=(Keywords="value"))
	int32 ByValue(int32 A, float B, bool C, FName D, AActor* E, UClass* F, TSubclassOf<AActor> G, FVector H, TArray<int32> I);
	// Const references are inputs, unlike the plain references of OutRefs below.
	UFUNCTION(BlueprintCallable)
	void ConstRefs(const int32& A, const FString& S, const FPayload& P, const FName& N, const TArray<AActor*>& Actors, const bool& Flag);
	UFUNCTION(BlueprintCallable)
	void OutRefs(int32& A, FString& S, FPayload& P, TArray<int32>& Values, bool& Flag, AActor*& Actor);
	// UPARAM(ref) is accepted on non-const references and is an error on a value. The default
	// TEXT("x") puts parentheses inside the parameter list.
	UFUNCTION(BlueprintCallable)
	void Refs(UPARAM(ref) int32& A, UPARAM(ref) TArray<FVector>& Points, float Scale = 2.0f, FString Label = TEXT("x"));
	UFUNCTION(BlueprintCallable)
	static TArray<AActor*> StaticReturnsArray();
	UFUNCTION(BlueprintCallable)
	TSubclassOf<AActor> ReturnsClass() const;
	// In Unreal a const BlueprintCallable function counts as pure unless this says otherwise;
	// ReturnsClass above is the plain case.
	UFUNCTION(BlueprintCallable, BlueprintPure=false)
	float ImpureConst() const;
	UFUNCTION(BlueprintPure)
	FPayload Pure();
	UFUNCTION(Exec)
	void Command(FString Text);
	UFUNCTION(BlueprintAuthorityOnly, BlueprintCosmetic)
	void AuthorityAndCosmetic();
	UFUNCTION(BlueprintCallable)
	virtual void Overridable(TWeakObjectPtr<AActor> Target) { (void)Target; }
	// The body ends at the second '}', not at the first.
	UFUNCTION()
	void Inline(int32 X) { if (X > 0) { Inline(X - 1); } }
protected:
	// (void) means an empty parameter list, not a parameter of type void.
	UFUNCTION()
	void ProtectedFunction(void);
private:
	UFUNCTION()
	void PrivateFunction() const;
};
