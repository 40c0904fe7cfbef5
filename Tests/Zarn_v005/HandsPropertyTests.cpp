// Random play with the hands: focus, pick-ups, drops and crafting in reproducible sequences, against a ledger of every item.
#include <gtest/gtest.h>
#include "HandsTestSupport.h"
#include "Interaction/Interactable.h"
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "ZarnGameMode.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DataTable.h"
#include "Engine/Level.h"
#include "GameFramework/DefaultPawn.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	constexpr int32 Sequences = 2000;
	constexpr int32 StepsPerSequence = 40;
	constexpr float Reach = 150.f;

	// Volumes that add up exactly and ones that don't (a tenth has no exact float), the capacity itself, and nothing.
	constexpr float VolumePool[] = {0.f, 0.05f, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.9f, 1.f};

	std::string NameOf(const UClass* Class)
	{
		return Class ? std::string(TCHAR_TO_UTF8(*Class->GetName())) : std::string("None");
	}

	int32 SerialOf(const UObject* Object)
	{
		return GUObjectArray.ObjectToItem(Object)->SerialNumber;
	}

	// A hand's volume as the sum of what it holds (slots, or the ledger's items), added up in the order it was put in.
	template <typename TItems>
	float SumOf(const TItems& Items)
	{
		float Sum = 0.f;
		for (const auto& Item : Items)
		{
			Sum = Sum + Item.Volume;
		}
		return Sum;
	}

	// One item the ledger follows from the world into a hand and back: an original of the sequence or one
	// product of a recipe. In a hand it carries what its slot must hold.
	struct FItem
	{
		int32 Id = 0;
		UClass* Class = nullptr;
		float Volume = 0.f;
	};

	struct FRecipe
	{
		UClass* A = nullptr;
		UClass* B = nullptr;
		UClass* Product = nullptr;
		int32 Count = 0;
		bool bUsesA = false;
		bool bUsesB = false;
	};

	// What the rules say must have happened, item by item: the world's interactables by object serial number,
	// each hand's items in order, and the items due to appear in the world after the actions just taken.
	struct FLedger
	{
		std::map<int32, int32> World;
		std::vector<FItem> Hands[2];
		std::vector<FItem> DueInWorld;
		int32 NextId = 0;

		int32 NewId() { return NextId++; }
	};

	// How often each outcome came up, so a run shows what it exercised.
	struct FTally
	{
		int32 PickUps = 0;
		int32 Refusals = 0;
		int32 Drops = 0;
		int32 Lost = 0;
		int32 Crafts = 0;
		int32 Products = 0;
		int32 MultiActionFrames = 0;
		int32 Steps = 0;
	};

	class HandsPropertyTest : public FHandsWorldTest
	{
	protected:
		void SetUp() override
		{
			FHandsWorldTest::SetUp();
			Eye = Controller->PlayerCameraManager->GetCameraLocation();
			for (const TCHAR* Name : {TEXT("X"), TEXT("Y"), TEXT("Z"), TEXT("P"), TEXT("XChild")})
			{
				PickUpClasses.push_back(LoadClass<APickUp>(nullptr, *FString::Printf(TEXT("/Game/Items/BP_%s.BP_%s_C"), Name, Name)));
				ASSERT_NE(PickUpClasses.back(), nullptr) << TCHAR_TO_UTF8(Name);
			}
			Plain = LoadClass<AInteractable>(nullptr, TEXT("/Game/Items/BP_Plain.BP_Plain_C"));
			ASSERT_NE(Plain, nullptr);
		}

		FVector Ahead(float Yaw) const
		{
			const float Radians = Yaw * 3.14159265f / 180.f;
			return Eye + FVector(std::cos(Radians), std::sin(Radians), 0.f) * Reach;
		}
		// Mostly the few classes this sequence plays with, so that recipes match now and then.
		UClass* AnyPickUpClass()
		{
			return OneIn(10) ? PickUpClasses[Pick(PickUpClasses.size())] : SequenceClasses[Pick(SequenceClasses.size())];
		}
		// Straight from the generator rather than through the standard distributions, whose results differ between
		// standard libraries: a seed replays the same sequence everywhere.
		size_t Pick(size_t N) { return size_t(Rng() % uint32(N)); }
		bool OneIn(int32 N) { return Pick(size_t(N)) == 0; }
		float AnyVolume()
		{
			if (OneIn(4))
			{
				return float(Rng() >> 8) / 16777216.f;
			}
			return VolumePool[Pick(std::size(VolumePool))];
		}

		// A fresh start: no interactables, empty hands, a new recipe table and new items around the camera.
		void StartSequence(uint32 Seed)
		{
			Rng.seed(Seed);
			Ledger = FLedger();
			History.clear();
			for (AActor* Actor : TArray<AActor*>(World->PersistentLevel->Actors))
			{
				if (Actor && Actor->IsA<AInteractable>())
				{
					Actor->Destroy();
				}
			}
			for (FHendInventory& Hand : Controller->HandsInventory)
			{
				Hand.Hand.Empty();
				Hand.HandVolume = 0.f;
			}
			Controller->CurrentInteractable = nullptr;
			Controller->SetControlRotation(FRotator(0.f, 0.f, 0.f));
			SequenceClasses.clear();
			for (int32 i = 0, N = 2 + int32(Pick(2)); i < N; ++i)
			{
				SequenceClasses.push_back(PickUpClasses[Pick(PickUpClasses.size())]);
			}

			Recipes->EmptyTable();
			Rows.clear();
			const int32 RowCount = 1 + int32(Pick(4));
			for (int32 i = 0; i < RowCount; ++i)
			{
				FRecipe Recipe;
				Recipe.A = OneIn(20) ? nullptr : AnyPickUpClass();
				Recipe.B = OneIn(20) ? nullptr : AnyPickUpClass();
				Recipe.Product = OneIn(20) ? nullptr : (OneIn(8) ? Plain : AnyPickUpClass());
				Recipe.Count = int32(Pick(4));
				Recipe.bUsesA = OneIn(2);
				Recipe.bUsesB = OneIn(2);
				Rows.push_back(Recipe);
				FSimpleCraftData Row;
				Row.ComponentA = Recipe.A;
				Row.ComponentB = Recipe.B;
				Row.Product = Recipe.Product;
				Row.ProductionValue = Recipe.Count;
				Row.DostroyIngredientA = Recipe.bUsesA;
				Row.DostroyIngredientB = Recipe.bUsesB;
				Recipes->AddRow(FName(*FString::Printf(TEXT("Row%d"), i)), Row);
			}

			const int32 ItemCount = 3 + int32(Pick(6));
			for (int32 i = 0; i < ItemCount; ++i)
			{
				UClass* Class = OneIn(8) ? Plain : AnyPickUpClass();
				const FVector Where = Ahead(45.f * float(i % 8)) + FVector(0.f, 0.f, 50.f * float(i / 8));
				AInteractable* Actor = Cast<AInteractable>(World->SpawnActor(Class, &Where));
				Actor->InteractableMesh->SetSimulatePhysics(false);
				if (APickUp* Item = Cast<APickUp>(Actor))
				{
					Item->Volume = AnyVolume();
					// Content may name another class to become on a drop, or none (then a drop loses it).
					if (OneIn(12))
					{
						Item->Class = OneIn(3) ? nullptr : AnyPickUpClass();
					}
				}
				Ledger.World[SerialOf(Actor)] = Ledger.NewId();
			}
			Tick(2);
		}

		// ---- What the rules say an action does, given what is focused when it runs.

		void ExpectPickDrop(int32 HandNumber, AInteractable*& Focus)
		{
			std::vector<FItem>& Hand = Ledger.Hands[HandNumber - 1];
			if (Focus)
			{
				APickUp* Item = Cast<APickUp>(Focus);
				if (!Item)
				{
					Outcome << " (the focus is no pick-up)";
					return;
				}
				const float Held = SumOf(Hand);
				if (Item->Volume + Held > 1.0f)
				{
					Outcome << " (refuses " << Item->Volume << " on top of " << Held << ")";
					++Tally.Refusals;
					return;
				}
				const auto It = Ledger.World.find(SerialOf(Item));
				ASSERT_NE(It, Ledger.World.end()) << "the focused item is one the ledger knows";
				Hand.push_back(FItem{It->second, Item->Class.Get(), Item->Volume});
				Outcome << " (takes item " << It->second << ", " << NameOf(Item->Class.Get()) << " of " << Item->Volume << ")";
				Ledger.World.erase(It);
				Focus = nullptr;
				++Tally.PickUps;
				return;
			}
			if (Hand.empty())
			{
				Outcome << " (nothing to drop)";
				return;
			}
			const FItem Newest = Hand.back();
			Outcome << " (drops item " << Newest.Id << ")";
			Hand.pop_back();
			++Tally.Drops;
			if (Newest.Class)
			{
				Ledger.DueInWorld.push_back(Newest);
			}
			else
			{
				++Tally.Lost;
			}
		}

		void ExpectCraft()
		{
			std::vector<FItem>& First = Ledger.Hands[0];
			std::vector<FItem>& Second = Ledger.Hands[1];
			if (First.empty() || Second.empty())
			{
				Outcome << " (an empty hand)";
				return;
			}
			UClass* FirstClass = First.back().Class;
			UClass* SecondClass = Second.back().Class;
			for (const FRecipe& Recipe : Rows)
			{
				if (!((Recipe.A == FirstClass && Recipe.B == SecondClass) || (Recipe.A == SecondClass && Recipe.B == FirstClass)))
				{
					continue;
				}
				// An ingredient used up is the hand's first item of its class.
				auto UseUp = [](std::vector<FItem>& Hand, UClass* Class) {
					for (auto It = Hand.begin(); It != Hand.end(); ++It)
					{
						if (It->Class == Class)
						{
							Hand.erase(It);
							return;
						}
					}
				};
				if (Recipe.bUsesA)
				{
					UseUp(First, FirstClass);
				}
				if (Recipe.bUsesB)
				{
					UseUp(Second, SecondClass);
				}
				++Tally.Crafts;
				Outcome << " (" << NameOf(FirstClass) << " and " << NameOf(SecondClass) << " make " << Recipe.Count << " " << NameOf(Recipe.Product) << ")";
				for (int32 i = 0; Recipe.Product && i < Recipe.Count; ++i)
				{
					Ledger.DueInWorld.push_back(FItem{Ledger.NewId(), Recipe.Product, 0.f});
					++Tally.Products;
				}
				return;
			}
			Outcome << " (no recipe)";
		}

		// ---- The world and the hands against the ledger.

		testing::AssertionResult Reconcile()
		{
			std::map<int32, AInteractable*> Present;
			for (TActorIterator<AInteractable> It(World); It; ++It)
			{
				Present[SerialOf(*It)] = *It;
			}
			for (const auto& [Serial, Id] : Ledger.World)
			{
				if (!Present.contains(Serial))
				{
					return testing::AssertionFailure() << "item " << Id << " left the world without reaching a hand";
				}
			}
			for (const auto& [Serial, Actor] : Present)
			{
				if (Ledger.World.contains(Serial))
				{
					continue;
				}
				// A newcomer must be an item dropped or made just now, of that item's class.
				auto Due = Ledger.DueInWorld.begin();
				while (Due != Ledger.DueInWorld.end() && Due->Class != Actor->GetClass())
				{
					++Due;
				}
				if (Due == Ledger.DueInWorld.end())
				{
					return testing::AssertionFailure() << "a " << NameOf(Actor->GetClass()) << " appeared that no drop or recipe made";
				}
				Ledger.World[Serial] = Due->Id;
				Ledger.DueInWorld.erase(Due);
			}
			if (!Ledger.DueInWorld.empty())
			{
				return testing::AssertionFailure() << "item " << Ledger.DueInWorld.front().Id << ", a " << NameOf(Ledger.DueInWorld.front().Class)
												   << ", never appeared in the world";
			}
			for (int32 h = 0; h < 2; ++h)
			{
				const FHendInventory& Hand = Controller->HandsInventory[h];
				const std::vector<FItem>& Expected = Ledger.Hands[h];
				if (Hand.Hand.Num() != int32(Expected.size()))
				{
					return testing::AssertionFailure() << "hand " << h + 1 << " holds " << Hand.Hand.Num() << " items, the ledger " << Expected.size();
				}
				for (int32 i = 0; i < Hand.Hand.Num(); ++i)
				{
					if (Hand.Hand[i].Class.Get() != Expected[i].Class || Hand.Hand[i].Volume != Expected[i].Volume)
					{
						return testing::AssertionFailure() << "hand " << h + 1 << " slot " << i << " holds a " << NameOf(Hand.Hand[i].Class.Get()) << " of "
														   << Hand.Hand[i].Volume << ", the ledger item " << Expected[i].Id << " a "
														   << NameOf(Expected[i].Class) << " of " << Expected[i].Volume;
					}
				}
				const float Sum = SumOf(Hand.Hand);
				if (Hand.HandVolume != Sum)
				{
					return testing::AssertionFailure() << "hand " << h + 1 << " reports a volume of " << Hand.HandVolume << " but holds "
													   << Sum << " (off by " << (Hand.HandVolume - Sum) << ")";
				}
				if (Sum > 1.0f)
				{
					return testing::AssertionFailure() << "hand " << h + 1 << " holds " << Sum << ", more than it can carry";
				}
			}
			return testing::AssertionSuccess();
		}

		// ---- The steps of a sequence.

		std::string HandAction(int32 Action)
		{
			return Action == 0 ? "hand 1" : Action == 1 ? "hand 2" : "craft";
		}

		// Runs one step of the sequence and notes it in the history.
		void Step()
		{
			std::ostringstream Said;
			switch (Pick(10))
			{
			case 0:
			{
				// Turn to one of the eight places around the camera, or look up at nothing.
				const bool bUp = OneIn(5);
				const float Yaw = 45.f * float(Pick(8));
				Controller->SetControlRotation(FRotator(bUp ? 60.f : 0.f, Yaw, 0.f));
				Said << "look " << (bUp ? "up at " : "at ") << Yaw;
				Tick(2);
				break;
			}
			case 1:
			case 2:
			{
				// Bring an item of the world right in front of the camera, perhaps with another volume.
				if (Ledger.World.empty())
				{
					Said << "nothing to aim at";
					break;
				}
				auto It = Ledger.World.begin();
				std::advance(It, Pick(Ledger.World.size()));
				AInteractable* Target = nullptr;
				for (TActorIterator<AInteractable> A(World); A; ++A)
				{
					Target = SerialOf(*A) == It->first ? *A : Target;
				}
				if (!Target)
				{
					Said << "aim at a missing item";
					break;
				}
				Target->InteractableMesh->SetSimulatePhysics(false);
				Target->SetActorLocation(Ahead(Controller->GetControlRotation().Yaw));
				if (APickUp* Item = Cast<APickUp>(Target); Item && OneIn(2))
				{
					Item->Volume = AnyVolume();
				}
				Said << "aim at item " << It->second;
				Tick(2);
				break;
			}
			case 3:
			{
				const int32 Frames = 1 + int32(Pick(15));
				Said << "wait " << Frames;
				Tick(Frames);
				break;
			}
			case 4:
			case 5:
			{
				// Keys within one frame: one press, two keys, or one key twice. The controller bound hand 1, hand 2
				// and craft in that order, which is the order a frame runs them in, whatever order the keys went
				// down in; a key's presses run one after the other.
				const TCHAR* Keys[3] = {TEXT("Q"), TEXT("E"), TEXT("C")};
				int32 Presses[3] = {0, 0, 0};
				Presses[Pick(3)] = OneIn(4) ? 2 : 1;
				if (OneIn(2))
				{
					Presses[Pick(3)] = 1;
				}
				AInteractable* Focus = Controller->CurrentInteractable;
				Said << "keys";
				int32 Count = 0;
				for (int32 k = 0; k < 3; ++k)
				{
					for (int32 p = 0; p < Presses[k]; ++p)
					{
						Controller->InputKey(Keys[k], IE_Pressed);
						Controller->InputKey(Keys[k], IE_Released);
						Said << " " << HandAction(k);
						k < 2 ? ExpectPickDrop(k + 1, Focus) : ExpectCraft();
						Said << Outcome.str();
						Outcome.str("");
						++Count;
					}
				}
				Tally.MultiActionFrames += Count > 1 ? 1 : 0;
				Tick();
				break;
			}
			case 6:
			{
				// The engine collects now and then during play: destroyed items and their glow timers' objects go.
				Said << "collect garbage";
				CollectGarbage();
				Tick();
				break;
			}
			default:
			{
				// Calls between two frames, one or two in any order, before the next focus check.
				const int32 Count = OneIn(2) ? 2 : 1;
				Said << "calls";
				for (int32 i = 0; i < Count; ++i)
				{
					const int32 Action = int32(Pick(3));
					AInteractable* Focus = Controller->CurrentInteractable;
					Said << " " << HandAction(Action);
					if (Action < 2)
					{
						ExpectPickDrop(Action + 1, Focus);
						Controller->PickDrop(Action + 1);
					}
					else
					{
						ExpectCraft();
						Controller->OnCraft();
					}
					Said << Outcome.str();
					Outcome.str("");
					// A pick-up clears the focus; nothing else changes it before the next focus check.
					ASSERT_EQ(Controller->CurrentInteractable, Focus) << "after " << Said.str();
				}
				Tally.MultiActionFrames += Count > 1 ? 1 : 0;
				Tick();
				break;
			}
			}
			++Tally.Steps;
			History += Said.str() + "\n";
		}

		std::vector<UClass*> PickUpClasses;
		std::vector<UClass*> SequenceClasses;
		UClass* Plain = nullptr;
		FVector Eye;
		std::mt19937 Rng;
		std::vector<FRecipe> Rows;
		FLedger Ledger;
		FTally Tally;
		std::string History;
		// What the rules made of the action just taken, for the history.
		std::ostringstream Outcome;
	};
}

TEST_F(HandsPropertyTest, RandomPlayKeepsEveryItemOnceAndEveryHandWithinItsVolume)
{
	for (uint32 Seed = 1; Seed <= uint32(Sequences); ++Seed)
	{
		StartSequence(Seed);
		ASSERT_TRUE(Reconcile()) << "seed " << Seed << " at the start";
		for (int32 StepIndex = 0; StepIndex < StepsPerSequence; ++StepIndex)
		{
			Step();
			ASSERT_FALSE(HasFatalFailure()) << "seed " << Seed << " step " << StepIndex << "\n" << History;
			ASSERT_TRUE(Reconcile()) << "seed " << Seed << " step " << StepIndex << ", after:\n" << History;
		}
		// Destroyed items wait for the collector; a sweep now and then keeps the run's memory small.
		if (Seed % 100 == 0)
		{
			CollectGarbage();
		}
	}
	std::printf("[ Hands ] %d sequences, %d steps: %d pick-ups, %d refused as too much, %d drops (%d lost without a class), %d crafts making %d "
				"products, %d frames with more than one action\n",
		Sequences, Tally.Steps, Tally.PickUps, Tally.Refusals, Tally.Drops, Tally.Lost, Tally.Crafts, Tally.Products, Tally.MultiActionFrames);
}
