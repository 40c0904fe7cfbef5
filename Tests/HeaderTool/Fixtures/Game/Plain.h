// A header without reflected types: no generated header is written for it.
#pragma once
struct FPlain { int X = 0; };
