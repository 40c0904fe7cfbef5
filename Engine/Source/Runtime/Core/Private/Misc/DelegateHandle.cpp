// FDelegateHandle ids: a process-wide counter (one game thread), never 0.
#include "Delegates/IDelegateInstance.h"

uint64 FDelegateHandle::GenerateNewID()
{
	static uint64 NextID = 0;
	return ++NextID;
}
