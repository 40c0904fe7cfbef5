// The reflection generator's entry point: run over a module's headers by the build.
#include "Driver.h"

#include <iostream>

int main(int argc, char** argv)
{
	return HeaderTool::RunHeaderTool(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
