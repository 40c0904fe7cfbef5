// placeholder generator: writes an empty glue file
#include <fstream>
#include <string>
int main(int argc, char** argv) { std::string out; std::string mod; for (int i=1;i<argc-1;++i){ if(std::string(argv[i])=="--out") out=argv[i+1]; if(std::string(argv[i])=="--module") mod=argv[i+1];} std::ofstream(out + "/" + mod + ".gen.cpp") << "// empty\n"; return 0; }
