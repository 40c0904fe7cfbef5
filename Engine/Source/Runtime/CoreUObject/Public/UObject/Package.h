// UPackage: the outermost object of a group of objects, "/Script/<Module>" for native code.
#pragma once

#include "UObject/Object.h"

class COREUOBJECT_API UPackage : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UPackage;
	static UClass* StaticClass();
	UPackage(FName InName, EPackageFlags InFlags, EObjectFlags InObjectFlags, UClass* InPackageClass = nullptr);

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != 0; }
	void SetPackageFlags(EPackageFlags Flags) { PackageFlags = EPackageFlags(PackageFlags | Flags); }

private:
	EPackageFlags PackageFlags = PKG_None;
};

// Finds the package of that name or creates it; content packages are created by the content loader.
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);
// Holds objects that belong to no package of their own; never saved.
COREUOBJECT_API UPackage* GetTransientPackage();
