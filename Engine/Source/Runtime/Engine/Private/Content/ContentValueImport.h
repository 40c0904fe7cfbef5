// Designer values from JSON into reflected properties: the one place content files meet the JSON library.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UnrealType.h"
#include <nlohmann/json.hpp>

namespace ZarnContent
{
	// Keys keep the file's order, so problems are reported in the order a designer reads them.
	using FJson = nlohmann::ordered_json;

	struct FImportProblem
	{
		FString Key;
		FString Message;
	};

	// Sets the value at ValuePtr (a value of Property) from Value. An object sets members of a structure, an
	// array replaces a list, anything else goes through the property's text form. A bad part is skipped (the
	// rest still applies) and reported under Key with what was expected. True when nothing was wrong.
	bool ImportJsonValue(const FJson& Value, const FProperty* Property, void* ValuePtr, const FString& Key, TArray<FImportProblem>& OutProblems);

	// Parses a content file's bytes. Malformed JSON makes it false with "<file>:<line>:<column>: malformed JSON: ..."
	// in OutProblems; a key given twice in one object is a problem ("<file>: <key>: ...") the document survives.
	bool ParseContentJson(const FString& Filename, const TArray<uint8>& Bytes, FJson& OutDocument, TArray<FString>& OutProblems);

	// "a string", "an object", ... for messages.
	const TCHAR* DescribeJson(const FJson& Value);
	FString JsonString(const FJson& Value);

	// Why the latest load asked for from inside another asset failed, when that load reported nothing itself:
	// the asset that asked adds it to its own message. Taking it clears it.
	void SetNestedLoadFailure(const FString& Reason);
	FString TakeNestedLoadFailure();
}
