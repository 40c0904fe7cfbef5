// The game executable's entry point.
#include "LaunchEngineLoop.h"

int main(int argc, char** argv)
{
	FString CmdLine;
	for (int i = 1; i < argc; ++i)
	{
		if (i > 1)
		{
			CmdLine += TEXT(" ");
		}
		CmdLine += FString(argv[i]);
	}
	return GuardedMain(*CmdLine);
}
