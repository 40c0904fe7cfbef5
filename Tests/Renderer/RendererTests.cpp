// Offscreen frames of the default level, checked by the colours of their pixels rather than against a stored image.
#include <gtest/gtest.h>
#include "GameRenderer.h"
#include "HUDState.h"
#include "Interaction/PickUp.h"
#include "Interaction/ZarnPlayerController.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/ContentLoader.h"
#include "Engine/GameEngine.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "Materials/MaterialInterface.h"
#include "Misc/Paths.h"
#include "ProceduralMeshComponent.h"
#include "Terrain/Chunk.h"
#include <cmath>

namespace
{
	// Renders the started game offscreen, reads back four bytes a pixel and counts pixels of
	// expected colours, so small shifts in shading or geometry need not fail a test. The fixture
	// builds a renderer, an engine and the default map for each test, and the world moves only
	// when a test ticks it. Tests pose the player, an item or a free view, render, and then read
	// the pixels, whose rows count from the top. Two tests look elsewhere: at the HUD state
	// gathered from the controller, and at the renderer's section counters.
	constexpr float Frame = 1.f / 60.f;

	struct FRGB
	{
		float R, G, B;
	};

	// Shading scales a colour but keeps its direction: a pixel is of a colour when the directions agree.
	bool SameHue(const FRGB& A, const FRGB& B, float Tolerance = 0.04f)
	{
		const float La = std::sqrt(A.R * A.R + A.G * A.G + A.B * A.B), Lb = std::sqrt(B.R * B.R + B.G * B.G + B.B * B.B);
		// Near-black has no usable direction and would divide by almost zero, so it matches
		// nothing, not even another black.
		if (La < 1e-3f || Lb < 1e-3f)
		{
			return false;
		}
		// Compares unit vectors: (0.8, 0.4, 0.2) and its half-lit (0.4, 0.2, 0.1) give a distance
		// of 0. The default tolerance of 0.04 allows about 2.3 degrees between the directions.
		const float Dr = A.R / La - B.R / Lb, Dg = A.G / La - B.G / Lb, Db = A.B / La - B.B / Lb;
		return std::sqrt(Dr * Dr + Dg * Dg + Db * Db) < Tolerance;
	}

	class RendererTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			FString Error;
			Renderer = FGameRenderer::CreateOffscreen(400, 300, Error);
			ASSERT_NE(Renderer, nullptr) << "no offscreen OpenGL context: " << TCHAR_TO_UTF8(*Error);
			FContentLoader::Initialize(FPaths::ProjectContentDir());
			Engine = NewObject<UGameEngine>();
			// The fixture's plain pointer is invisible to the garbage collector, so the root set
			// keeps the engine alive until TearDown.
			Engine->AddToRoot();
			Engine->Init();
			ASSERT_TRUE(Engine->LoadDefaultMap());
			World = Engine->GetGameWorld();
			Controller = Cast<AZarnPlayerController>(World->GetFirstPlayerController());
			ASSERT_NE(Controller, nullptr);
			// 120 frames are two seconds of game time before the test's own steps begin.
			Tick(120);
		}
		void TearDown() override
		{
			// The renderer goes while the world it has drawn still exists.
			Renderer.reset();
			// GoogleTest runs TearDown even after a fatal failure in SetUp, so Engine may still be
			// null here.
			if (Engine)
			{
				Engine->Shutdown();
				Engine->RemoveFromRoot();
			}
			// Runs after the engine has left the root set, so that this pass can reclaim it.
			CollectGarbage();
		}
		void Tick(int32 Frames = 1)
		{
			for (int32 i = 0; i < Frames; ++i)
			{
				World->Tick(Frame);
			}
		}
		APickUp* Find(const TCHAR* Name)
		{
			for (TActorIterator<APickUp> It(World); It; ++It)
			{
				if ((*It)->GetName() == Name)
				{
					return *It;
				}
			}
			return nullptr;
		}
		// Holds the item still just in front of the camera and turns the player to it, so it is focused.
		void LookAt(APickUp* Item)
		{
			const FVector Camera = Controller->PlayerCameraManager->GetCameraLocation();
			// With physics on, the item would fall away during the ticks below.
			Item->InteractableMesh->SetSimulatePhysics(false);
			Item->SetActorLocation(Camera + FVector(110.f, 0.f, -30.f));
			// The offset follows the world axes, not the current view, so the player must be
			// turned to match: (110, 0, -30) gives yaw 0 and a pitch of about -15 degrees.
			Controller->SetControlRotation((Item->GetActorLocation() - Camera).Rotation());
			Tick(2);
		}
		FMinimalViewInfo PlayerView() const { return Controller->PlayerCameraManager->GetCameraCachePOV(); }
		FRGB Pixel(const TArray<uint8>& Pixels, int32 X, int32 Y) const
		{
			// In a frame 400 wide, pixel (3, 2) starts at byte (2 * 400 + 3) * 4 = 3212. The
			// fourth byte is ignored.
			const int32 I = (Y * Renderer->GetWidth() + X) * 4;
			return FRGB{Pixels[I] / 255.f, Pixels[I + 1] / 255.f, Pixels[I + 2] / 255.f};
		}
		// Pixels within Tolerance (per channel, of 255) of Colour, over the whole frame.
		int32 CountColour(const TArray<uint8>& Pixels, const uint8 (&Colour)[3], int32 Tolerance) const
		{
			int32 Count = 0;
			for (int32 i = 0; i + 3 < Pixels.Num(); i += 4)
			{
				// The bytes widen to int before the subtraction, so differences can go negative
				// and abs works. The whole condition adds 0 or 1.
				Count += std::abs(Pixels[i] - Colour[0]) <= Tolerance && std::abs(Pixels[i + 1] - Colour[1]) <= Tolerance
					&& std::abs(Pixels[i + 2] - Colour[2]) <= Tolerance;
			}
			return Count;
		}
		int32 CountOutline(const TArray<uint8>& Pixels) const
		{
			const uint8 Outline[3] = {255, 191, 25};
			// A tolerance of 6 accepts red from 249, green 185 to 197 and blue 19 to 31.
			return CountColour(Pixels, Outline, 6);
		}
		int32 CountWhiteIn(const TArray<uint8>& Pixels, const FPixelRect& Rect) const
		{
			int32 Count = 0;
			for (int32 y = Rect.Y; y < Rect.Y + Rect.Height; ++y)
			{
				for (int32 x = Rect.X; x < Rect.X + Rect.Width; ++x)
				{
					const int32 I = (y * Renderer->GetWidth() + x) * 4;
					// Only pure white counts, so a pixel blended with the scene behind it is left
					// out. Rect must lie inside the frame, as the index is not clipped.
					Count += Pixels[I] == 255 && Pixels[I + 1] == 255 && Pixels[I + 2] == 255;
				}
			}
			return Count;
		}

		std::unique_ptr<FGameRenderer> Renderer;
		UGameEngine* Engine = nullptr;
		UWorld* World = nullptr;
		AZarnPlayerController* Controller = nullptr;
	};
}

TEST_F(RendererTest, TerrainTopsAndSidesTakeTheirMaterialColoursUnderTheSky)
{
	const UMaterial* Material = LoadObject<UMaterial>(nullptr, TEXT("/Game/_TESTS/MatTestDynamic.MatTestDynamic"));
	ASSERT_NE(Material, nullptr);
	const FRGB Top{Material->TopColor.R, Material->TopColor.G, Material->TopColor.B};
	const FRGB Side{Material->SideColor.R, Material->SideColor.G, Material->SideColor.B};

	// Looking a little down over the terrain from where the player stands: ground below, sky above.
	FMinimalViewInfo View = PlayerView();
	View.Rotation = FRotator(-15.f, 30.f, 0.f);
	Renderer->RenderWorld(World, View, false);
	TArray<uint8> Pixels;
	Renderer->ReadPixels(Pixels);

	int32 Tops = 0, Sides = 0;
	const int32 W = Renderer->GetWidth(), H = Renderer->GetHeight();
	for (int32 y = H / 2; y < H; ++y)
	{
		for (int32 x = 0; x < W; ++x)
		{
			const FRGB P = Pixel(Pixels, x, y);
			Tops += SameHue(P, Top);
			Sides += SameHue(P, Side);
		}
	}
	// Subtracting H / 2 keeps the count right for odd heights too. At 400 x 300 this is 60000
	// pixels, so the test wants more than 6000 of the top colour and more than 1200 of the side
	// colour.
	const int32 LowerHalf = W * (H - H / 2);
	EXPECT_GT(Tops, LowerHalf / 10) << "the tops of the columns in the material's top colour";
	EXPECT_GT(Sides, LowerHalf / 50) << "the sides of the columns in the material's side colour";
	for (int32 x = 0; x < W; x += 7)
	{
		SCOPED_TRACE(x);
		const FRGB P = Pixel(Pixels, x, 2);
		EXPECT_GT(P.B, P.R);
		EXPECT_GT(P.B, P.G);
		EXPECT_FALSE(SameHue(P, Top) || SameHue(P, Side)) << "the top row is sky";
	}
}

TEST_F(RendererTest, FocusedItemIsOutlinedOnlyWhileMarkedAndInView)
{
	APickUp* Stick = Find(TEXT("Stick"));
	ASSERT_NE(Stick, nullptr);
	LookAt(Stick);
	// Checked before drawing, so that a failure to focus is not mistaken for a failure to draw the
	// outline.
	ASSERT_TRUE(Stick->InteractableMesh->bRenderCustomDepth) << "the focused item is drawn into custom depth";
	TArray<uint8> Pixels;

	Renderer->RenderWorld(World, PlayerView(), false);
	Renderer->ReadPixels(Pixels);
	EXPECT_GT(CountOutline(Pixels), 20) << "an outline around the item in view";

	FMinimalViewInfo Away = PlayerView();
	// The world is not ticked again in this test, so the item keeps its mark and only the view
	// changes. The pitch is levelled because a yaw turn alone would keep the downward tilt.
	Away.Rotation.Yaw += 180.f;
	Away.Rotation.Pitch = 0.f;
	Renderer->RenderWorld(World, Away, false);
	Renderer->ReadPixels(Pixels);
	EXPECT_EQ(CountOutline(Pixels), 0) << "no outline with the item behind the camera";

	// Clears the mark directly, with the view back on the item, so the mark is the one thing that
	// differs from the first frame.
	Stick->InteractableMesh->SetRenderCustomDepth(false);
	Renderer->RenderWorld(World, PlayerView(), false);
	Renderer->ReadPixels(Pixels);
	EXPECT_EQ(CountOutline(Pixels), 0) << "no outline for an item in view that is not marked";
}

TEST_F(RendererTest, HUDWritesTheFocusedItemsTextsOnlyWhileAnItemIsFocused)
{
	APickUp* Stick = Find(TEXT("Stick"));
	ASSERT_NE(Stick, nullptr);
	LookAt(Stick);
	ASSERT_EQ(Controller->CurrentInteractable, Stick);
	TArray<uint8> Pixels;
	Renderer->RenderWorld(World);
	Renderer->ReadPixels(Pixels);
	EXPECT_GT(CountWhiteIn(Pixels, Renderer->GetFocusTextRect()), 50);

	// The item sits about 15 degrees below the horizon, so looking 60 degrees up puts it some 75
	// degrees off the line of sight.
	Controller->SetControlRotation(FRotator(60.f, 0.f, 0.f));
	Tick(2);
	ASSERT_EQ(Controller->CurrentInteractable, nullptr);
	Renderer->RenderWorld(World);
	Renderer->ReadPixels(Pixels);
	EXPECT_EQ(CountWhiteIn(Pixels, Renderer->GetFocusTextRect()), 0);
}

TEST_F(RendererTest, HUDStateIsReadFromTheControllerByReflection)
{
	APickUp* Stick = Find(TEXT("Stick"));
	ASSERT_NE(Stick, nullptr);
	LookAt(Stick);
	FHUDState State = FHUDState::Gather(Controller);
	EXPECT_TRUE(State.bHasFocus);
	EXPECT_EQ(State.FocusName, Stick->GetNameText());
	EXPECT_EQ(State.FocusHint, TEXT("Press Q or E to pickup"));
	ASSERT_EQ(State.Hands.Num(), 2);
	EXPECT_EQ(State.Hands[0].Thumbnails.Num(), 0);

	// Read before the pick-up, so the later comparison does not depend on the actor still being
	// there.
	const float Volume = Stick->Volume;
	Controller->InputKey(FName(TEXT("Q")), IE_Pressed);
	// Press and release each get their own tick, so the controller handles them in separate
	// frames.
	Tick();
	Controller->InputKey(FName(TEXT("Q")), IE_Released);
	Tick();
	State = FHUDState::Gather(Controller);
	ASSERT_EQ(State.Hands.Num(), 2);
	ASSERT_EQ(State.Hands[0].Thumbnails.Num(), 1) << "the stick went into hand 1";
	EXPECT_EQ(State.Hands[0].Thumbnails[0], LoadObject<UTexture2D>(nullptr, TEXT("/Game/Textures/T_Stick.T_Stick")));
	EXPECT_FLOAT_EQ(State.Hands[0].Volume, Volume);
	EXPECT_EQ(State.Hands[1].Thumbnails.Num(), 0);

	// A null controller is valid input and yields a state without focus.
	EXPECT_FALSE(FHUDState::Gather(nullptr).bHasFocus);
}

TEST_F(RendererTest, ChunkSectionsUploadOnceAndLeaveWithTheirComponent)
{
	Renderer->RenderWorld(World);
	// The first frame has filled the cache; these two counts are the baseline for the checks
	// below.
	const int32 Cached = Renderer->GetNumCachedSections();
	const int64 Uploads = Renderer->GetNumSectionUploads();
	ASSERT_GT(Cached, 0);
	EXPECT_EQ(Uploads, Cached) << "one upload per section";
	Renderer->RenderWorld(World);
	Renderer->RenderWorld(World);
	EXPECT_EQ(Renderer->GetNumSectionUploads(), Uploads) << "an unchanged section is not uploaded again";

	TActorIterator<AChunk> It(World);
	ASSERT_TRUE(It);
	AChunk* Chunk = *It;
	int32 ChunkSections = 0;
	for (int32 i = 0; i < Chunk->GetChunkComponent()->GetNumSections(); ++i)
	{
		// Sections without triangles are left out, because the subtraction below expects only
		// filled ones in the cache. With 10 cached and 2 filled here, 8 must remain while the
		// upload count stays at 10.
		ChunkSections += Chunk->GetChunkComponent()->GetProcMeshSection(i)->Triangles.Num() > 0;
	}
	ASSERT_GT(ChunkSections, 0);
	World->DestroyActor(Chunk);
	Renderer->RenderWorld(World);
	EXPECT_EQ(Renderer->GetNumCachedSections(), Cached - ChunkSections) << "the destroyed chunk's sections are freed";
	EXPECT_EQ(Renderer->GetNumSectionUploads(), Uploads);
}
