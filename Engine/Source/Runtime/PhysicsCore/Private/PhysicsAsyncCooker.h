// FPhysicsAsyncCooker: worker threads that cook static triangle meshes for one scene, and the requests in flight.
#pragma once

#include "PhysicsScene.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The workers only ever read a request's geometry and build cooked data from it; they never see the scene,
// the callbacks or any game object. Everything else (submitting, cancelling, taking finished results and
// freeing the geometry arrays) happens on the thread that owns the scene, so the engine's allocator never
// sees a worker free what the game thread allocated.
class FPhysicsAsyncCooker
{
public:
	// What the owning thread gets back for a finished request.
	struct FFinished
	{
		FPhysicsCookId Id;
		FTransform Transform;
		FPhysicsBodyParams Params;
		FPhysicsScene::FOnCookedBody OnCreated;
		FPhysicsCookedTriangleMeshPtr Cooked;
	};

	FPhysicsAsyncCooker();
	~FPhysicsAsyncCooker();
	FPhysicsAsyncCooker(const FPhysicsAsyncCooker&) = delete;
	FPhysicsAsyncCooker& operator=(const FPhysicsAsyncCooker&) = delete;

	FPhysicsCookId Submit(const FTransform& Transform, TArray<FVector>&& Vertices, TArray<int32>&& Triangles,
		const FPhysicsBodyParams& Params, FPhysicsScene::FOnCookedBody&& OnCreated);
	bool Cancel(FPhysicsCookId Id);
	bool IsPending(FPhysicsCookId Id) const;
	int32 GetNumPending() const { return int32(Pending.size()); }
	// One frame has passed for every pending request.
	void AgePending();
	// The first request after After (in submission order) that is finished, or that has been pending for
	// MaxFrames frames or more, which is then waited for (or cooked here if no worker has started on it).
	// The request leaves the pending set.
	bool TakeNextFinished(uint32 After, int32 MaxFrames, FFinished& Out);
	// Drops cooked data on a worker: freeing a large BVH costs milliseconds. Dropped here if no worker runs.
	void Release(FPhysicsCookedTriangleMeshPtr&& Cooked);

private:
	enum class EState : uint8 { Queued, Cooking, Done };

	struct FJob
	{
		FPhysicsCookId Id;
		FTransform Transform;
		FPhysicsBodyParams Params;
		FPhysicsScene::FOnCookedBody OnCreated;
		TArray<FVector> Vertices;
		TArray<int32> Triangles;
		int32 FramesPending = 0;
		bool bCancelled = false;
		// Guarded by Mutex.
		EState State = EState::Queued;
		FPhysicsCookedTriangleMeshPtr Result;
	};

	void StartWorkers();
	void WorkerLoop();
	void WaitUntilDone(FJob& Job);

	uint32 NextId = 1;
	// Owned by the owning thread, ordered by id; a cancelled job still being cooked stays in Cancelled
	// until its worker is done with it.
	std::map<uint32, std::unique_ptr<FJob>> Pending;
	std::vector<std::unique_ptr<FJob>> Cancelled;

	mutable std::mutex Mutex;
	std::condition_variable WorkReady;
	std::condition_variable JobDone;
	std::deque<FJob*> Queue;
	std::vector<FPhysicsCookedTriangleMeshPtr> ToRelease;
	bool bStopping = false;
	std::vector<std::thread> Workers;
};
