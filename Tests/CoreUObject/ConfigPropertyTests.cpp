// Config properties: read from the class's configuration file by name; bad lines are reported and skipped.
#include <gtest/gtest.h>
#include "CoreUObject.h"
#include "FixtureTypes.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceCapture.h"
#include "Misc/Paths.h"

// Writes a small ini file, loads it into the config cache, lets the settings class's default
// object read its own section, and then checks both the values and the logged complaints. The
// order matters: the log capture has to exist before LoadConfig runs, and the instance is created
// last because it takes its starting values from the default object that was just configured.
TEST(ConfigProperties, AreReadByNameAndBadValuesAreReportedWithTheirKey)
{
	const FString File = FPaths::ProjectSavedDir() + TEXT("Tests/DefaultFixtureSettings.ini");
	FFileHelper::SaveStringToFile(TEXT("[/Script/ReflectionFixture.FixtureSettings]\n"
									   "Count=seven\n"
									   "Scale=2.5\n"
									   "+Slots=(Volume=0.5)\n"
									   "+Slots=(Volume=lots)\n"
									   "+Slots=(Volume=0.25)\n"),
		*File);
	GConfig->LoadFile(TEXT("FixtureSettings"), File);
	FLogCapture Log(true);
	UFixtureSettings* Settings = GetMutableDefault<UFixtureSettings>();
	Settings->LoadConfig();
	EXPECT_EQ(Settings->Count, 1) << "a bad value leaves the default";
	EXPECT_EQ(Settings->Scale, 2.5f);
	ASSERT_EQ(Settings->Slots.Num(), 2) << "the bad element is left out, the others kept";
	EXPECT_EQ(Settings->Slots[0].Volume, 0.5f);
	// Index 1 holds the third Slots line: the rejected second line leaves no gap, so 0.25 moves up
	// next to 0.5.
	EXPECT_EQ(Settings->Slots[1].Volume, 0.25f);
	EXPECT_TRUE(Log.Contains(TEXT("DefaultFixtureSettings.ini [/Script/ReflectionFixture.FixtureSettings] Count=seven: expected a 32-bit whole number, not 'seven'")));
	EXPECT_TRUE(Log.Contains(TEXT("Slots=(Volume=lots): FixtureSlot.Volume: expected a number, not 'lots'")));

	UFixtureSettings* Instance = NewObject<UFixtureSettings>();
	EXPECT_EQ(Instance->Scale, 2.5f) << "instances start from the configured defaults";
	EXPECT_EQ(Instance->Slots.Num(), 2);
	CollectGarbage();
}
