// The worker pool behind FPhysicsScene's asynchronous cooking, and the hand-over of finished requests.
#include "PhysicsAsyncCooker.h"

#include <algorithm>

namespace
{
	// Enough to cook a streamed row of chunks in a few frames without taking every core from the game.
	int32 NumWorkersWanted()
	{
		const int32 Cores = int32(std::thread::hardware_concurrency());
		return std::clamp(Cores - 1, 2, 4);
	}
}

FPhysicsAsyncCooker::FPhysicsAsyncCooker() = default;

FPhysicsAsyncCooker::~FPhysicsAsyncCooker()
{
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		// Nobody will take these results: cook nothing more, but let the jobs being cooked finish.
		Queue.clear();
		bStopping = true;
	}
	WorkReady.notify_all();
	for (std::thread& Worker : Workers)
	{
		Worker.join();
	}
}

void FPhysicsAsyncCooker::StartWorkers()
{
	if (!Workers.empty())
	{
		return;
	}
	const int32 Count = NumWorkersWanted();
	Workers.reserve(size_t(Count));
	for (int32 i = 0; i < Count; ++i)
	{
		Workers.emplace_back([this] { WorkerLoop(); });
	}
}

void FPhysicsAsyncCooker::WorkerLoop()
{
	std::unique_lock<std::mutex> Lock(Mutex);
	for (;;)
	{
		WorkReady.wait(Lock, [this] { return bStopping || !Queue.empty() || !ToRelease.empty(); });
		if (!ToRelease.empty())
		{
			std::vector<FPhysicsCookedTriangleMeshPtr> Dropping;
			Dropping.swap(ToRelease);
			Lock.unlock();
			Dropping.clear();
			Lock.lock();
			continue;
		}
		if (!Queue.empty())
		{
			FJob* Job = Queue.front();
			Queue.pop_front();
			Job->State = EState::Cooking;
			Lock.unlock();
			// The job's arrays don't change while it is Cooking: the owning thread only reads or frees them
			// once it is Done.
			FPhysicsCookedTriangleMeshPtr Cooked = CookTriangleMesh(Job->Vertices, Job->Triangles);
			Lock.lock();
			if (!Job->bCancelled)
			{
				Job->Result = MoveTemp(Cooked);
			}
			// After this the owning thread may free the job at any moment.
			Job->State = EState::Done;
			JobDone.notify_all();
			if (Cooked.IsValid())
			{
				Lock.unlock();
				Cooked.Reset();
				Lock.lock();
			}
			continue;
		}
		if (bStopping)
		{
			return;
		}
	}
}

FPhysicsCookId FPhysicsAsyncCooker::Submit(const FTransform& Transform, TArray<FVector>&& Vertices, TArray<int32>&& Triangles,
	const FPhysicsBodyParams& Params, FPhysicsScene::FOnCookedBody&& OnCreated)
{
	StartWorkers();
	auto Job = std::make_unique<FJob>();
	Job->Id = FPhysicsCookId{NextId++};
	Job->Transform = Transform;
	Job->Params = Params;
	Job->OnCreated = MoveTemp(OnCreated);
	Job->Vertices = MoveTemp(Vertices);
	Job->Triangles = MoveTemp(Triangles);
	FJob& Queued = *Job;
	Pending.emplace(Queued.Id.Id, std::move(Job));
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Queue.push_back(&Queued);
	}
	WorkReady.notify_one();
	return Queued.Id;
}

bool FPhysicsAsyncCooker::Cancel(FPhysicsCookId Id)
{
	const auto It = Pending.find(Id.Id);
	if (It == Pending.end())
	{
		return false;
	}
	std::unique_ptr<FJob> Job = std::move(It->second);
	Pending.erase(It);
	FPhysicsCookedTriangleMeshPtr Result;
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Job->State == EState::Queued)
		{
			Queue.erase(std::find(Queue.begin(), Queue.end(), Job.get()));
		}
		else if (Job->State == EState::Cooking)
		{
			// Its worker drops the result; the job is freed once the worker has let go of it.
			Job->bCancelled = true;
			Cancelled.push_back(std::move(Job));
			return true;
		}
		else
		{
			Result = MoveTemp(Job->Result);
		}
	}
	Release(MoveTemp(Result));
	return true;
}

bool FPhysicsAsyncCooker::IsPending(FPhysicsCookId Id) const
{
	return Pending.find(Id.Id) != Pending.end();
}

void FPhysicsAsyncCooker::AgePending()
{
	for (auto& [Id, Job] : Pending)
	{
		++Job->FramesPending;
	}
	if (!Cancelled.empty())
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		std::erase_if(Cancelled, [](const std::unique_ptr<FJob>& Job) { return Job->State == EState::Done; });
	}
}

void FPhysicsAsyncCooker::WaitUntilDone(FJob& Job)
{
	std::unique_lock<std::mutex> Lock(Mutex);
	if (Job.State == EState::Queued)
	{
		// Cooking it here is sooner than waiting for a worker to get to it.
		Queue.erase(std::find(Queue.begin(), Queue.end(), &Job));
		Job.State = EState::Cooking;
		Lock.unlock();
		FPhysicsCookedTriangleMeshPtr Cooked = CookTriangleMesh(Job.Vertices, Job.Triangles);
		Lock.lock();
		Job.Result = MoveTemp(Cooked);
		Job.State = EState::Done;
		return;
	}
	JobDone.wait(Lock, [&Job] { return Job.State == EState::Done; });
}

bool FPhysicsAsyncCooker::TakeNextFinished(uint32 After, int32 MaxFrames, FFinished& Out)
{
	for (auto It = Pending.upper_bound(After); It != Pending.end(); ++It)
	{
		FJob& Job = *It->second;
		bool bDone = false;
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			bDone = Job.State == EState::Done;
		}
		if (!bDone && Job.FramesPending < MaxFrames)
		{
			continue;
		}
		if (!bDone)
		{
			WaitUntilDone(Job);
		}
		Out.Id = Job.Id;
		Out.Transform = Job.Transform;
		Out.Params = Job.Params;
		Out.OnCreated = MoveTemp(Job.OnCreated);
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Out.Cooked = MoveTemp(Job.Result);
		}
		Pending.erase(It);
		return true;
	}
	return false;
}

void FPhysicsAsyncCooker::Release(FPhysicsCookedTriangleMeshPtr&& Cooked)
{
	if (!Cooked.IsValid())
	{
		return;
	}
	if (Workers.empty())
	{
		Cooked.Reset();
		return;
	}
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		ToRelease.push_back(MoveTemp(Cooked));
	}
	WorkReady.notify_one();
}
