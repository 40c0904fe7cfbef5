// TSharedPtr/TSharedRef/TWeakPtr/MakeShared: std smart pointers with the engine's names.
// ESPMode is accepted and ignored (there is one game thread).
#pragma once

#include "HAL/Platform.h"
#include "Misc/AssertionMacros.h"
#include <memory>
#include <utility>

// Wraps std::shared_ptr and std::weak_ptr, which do the counting and destruction. TSharedPtr may
// be null and checks on dereference; TSharedRef checks when built from a raw or std pointer and
// dereferences without a test; TWeakPtr only observes and must be pinned to reach the object.
// GetStd exposes the wrapped pointer so that conversions and casts share one reference count, even
// between different modes.
enum class ESPMode { NotThreadSafe = 0, Fast = 1, ThreadSafe = 2 };

// Default template arguments may be given only once, so they stand here and the definitions below
// omit them.
template <typename T, ESPMode Mode = ESPMode::Fast> class TSharedRef;
template <typename T, ESPMode Mode = ESPMode::Fast> class TSharedPtr;
template <typename T, ESPMode Mode = ESPMode::Fast> class TWeakPtr;

template <typename T, ESPMode Mode>
class TSharedPtr
{
public:
	TSharedPtr() = default;
	TSharedPtr(TYPE_OF_NULLPTR) {}
	// Starts a new reference count, so wrap a given raw pointer only once; a second wrap would
	// delete the object twice. Taking U* keeps the real type for deletion, even if T has no
	// virtual destructor.
	template <typename U> explicit TSharedPtr(U* Raw) : Ptr(Raw) {}
	// Covers conversions such as derived to base or a change of mode. Same-type copies use the
	// implicit copy constructor, as a template never counts as one.
	template <typename U, ESPMode M> TSharedPtr(const TSharedPtr<U, M>& Other) : Ptr(Other.GetStd()) {}
	template <typename U, ESPMode M> TSharedPtr(const TSharedRef<U, M>& Other) : Ptr(Other.GetStd()) {}
	explicit TSharedPtr(std::shared_ptr<T> In) : Ptr(std::move(In)) {}

	bool IsValid() const { return Ptr != nullptr; }
	explicit operator bool() const { return IsValid(); }
	T* Get() const { return Ptr.get(); }
	T* operator->() const { check(IsValid()); return Ptr.get(); }
	T& operator*() const { check(IsValid()); return *Ptr; }
	void Reset() { Ptr.reset(); }
	// Gives 0 for a null pointer.
	int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	bool IsUnique() const { return Ptr.use_count() == 1; }
	// The result is a further owner, so a count of 1 becomes 2 while both live.
	TSharedRef<T, Mode> ToSharedRef() const { check(IsValid()); return TSharedRef<T, Mode>(Ptr); }

	const std::shared_ptr<T>& GetStd() const { return Ptr; }

	template <typename U, ESPMode M> bool operator==(const TSharedPtr<U, M>& Other) const { return Get() == Other.Get(); }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }

private:
	std::shared_ptr<T> Ptr;
};

template <typename T, ESPMode Mode>
class TSharedRef
{
public:
	template <typename U> explicit TSharedRef(U* Raw) : Ptr(Raw) { check(Raw); }
	template <typename U, ESPMode M> TSharedRef(const TSharedRef<U, M>& Other) : Ptr(Other.GetStd()) {}
	explicit TSharedRef(std::shared_ptr<T> In) : Ptr(std::move(In)) { check(Ptr); }

	bool IsValid() const { return true; }
	T& Get() const { return *Ptr; }
	T* operator->() const { return Ptr.get(); }
	T& operator*() const { return *Ptr; }
	int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	bool IsUnique() const { return Ptr.use_count() == 1; }
	TSharedPtr<T, Mode> ToSharedPtr() const { return TSharedPtr<T, Mode>(*this); }

	const std::shared_ptr<T>& GetStd() const { return Ptr; }

	template <typename U, ESPMode M> bool operator==(const TSharedRef<U, M>& Other) const { return Ptr.get() == Other.GetStd().get(); }

private:
	std::shared_ptr<T> Ptr;
};

template <typename T, ESPMode Mode>
class TWeakPtr
{
public:
	TWeakPtr() = default;
	TWeakPtr(TYPE_OF_NULLPTR) {}
	// Converts to shared_ptr<T> first and observes that. The temporary owner is gone when
	// construction ends, so the weak pointer does not keep the object alive.
	template <typename U, ESPMode M> TWeakPtr(const TSharedPtr<U, M>& Other) : Ptr(std::shared_ptr<T>(Other.GetStd())) {}
	template <typename U, ESPMode M> TWeakPtr(const TSharedRef<U, M>& Other) : Ptr(std::shared_ptr<T>(Other.GetStd())) {}
	template <typename U, ESPMode M> TWeakPtr(const TWeakPtr<U, M>& Other) : Ptr(Other.GetStd()) {}

	// Gives an owner, or null if the object is gone. Hold the result while using the object,
	// because a true IsValid does not keep it alive.
	TSharedPtr<T, Mode> Pin() const { return TSharedPtr<T, Mode>(Ptr.lock()); }
	bool IsValid() const { return !Ptr.expired(); }
	void Reset() { Ptr.reset(); }
	// An expired pointer pins to null and so matches only a null Other.
	bool HasSameObject(const void* Other) const { return Pin().Get() == Other; }
	const std::weak_ptr<T>& GetStd() const { return Ptr; }

private:
	std::weak_ptr<T> Ptr;
};

// AsShared works only once a shared pointer owns the object, since creating that owner fills in
// the weak reference it reads. Calling it in the constructor, or on an object on the stack, throws
// std::bad_weak_ptr.
template <typename T, ESPMode Mode = ESPMode::Fast>
class TSharedFromThis : public std::enable_shared_from_this<T>
{
public:
	TSharedRef<T, Mode> AsShared() { return TSharedRef<T, Mode>(this->shared_from_this()); }
	TSharedRef<const T, Mode> AsShared() const { return TSharedRef<const T, Mode>(this->shared_from_this()); }
};

// The object and its count normally share one allocation, so the destructor runs when the last
// owner goes but the memory stays until the last weak pointer goes too.
template <typename T, ESPMode Mode = ESPMode::Fast, typename... ArgTypes>
TSharedRef<T, Mode> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<T, Mode>(std::make_shared<T>(std::forward<ArgTypes>(Args)...));
}

// Takes ownership of Raw, which must come from new and have no other owner.
template <typename T>
TSharedPtr<T> MakeShareable(T* Raw)
{
	return TSharedPtr<T>(Raw);
}

// Shares ownership with In, and null stays null. The cast has no runtime check, so the object must
// really be a To.
template <typename To, typename From, ESPMode Mode>
TSharedPtr<To, Mode> StaticCastSharedPtr(const TSharedPtr<From, Mode>& In)
{
	return TSharedPtr<To, Mode>(std::static_pointer_cast<To>(In.GetStd()));
}

template <typename To, typename From, ESPMode Mode>
TSharedRef<To, Mode> StaticCastSharedRef(const TSharedRef<From, Mode>& In)
{
	return TSharedRef<To, Mode>(std::static_pointer_cast<To>(In.GetStd()));
}

// Removes const from the type only; writing to an object that was itself created const is
// undefined behaviour.
template <typename To, typename From, ESPMode Mode>
TSharedRef<To, Mode> ConstCastSharedRef(const TSharedRef<From, Mode>& In)
{
	return TSharedRef<To, Mode>(std::const_pointer_cast<To>(In.GetStd()));
}

template <typename To, typename From, ESPMode Mode>
TSharedPtr<To, Mode> ConstCastSharedPtr(const TSharedPtr<From, Mode>& In)
{
	return TSharedPtr<To, Mode>(std::const_pointer_cast<To>(In.GetStd()));
}
