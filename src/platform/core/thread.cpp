/*
 * Wraps a Windows thread whose entry point, `Run`, calls `Execute` and turns an exception into
 * exit code 1.
 */
#include "platform/core/thread.h"

#include "platform/core/exception.h"

TThread::~TThread() {
    if (FHandle) CloseHandle(FHandle);
}

void TThread::Start() {
    // Starts suspended so that `FHandle` is set before `Execute` can read it.
    FHandle = CreateThread(nullptr, 0, Run, this, CREATE_SUSPENDED, &FThreadID);
    if (!FHandle) throw Exception("Cannot create a thread");
    ResumeThread(FHandle);
}

void TThread::WaitFor() {
    if (!FHandle) return;
    while (MsgWaitForMultipleObjects(1, &FHandle, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
        MSG message;
        // Peeking delivers the sent messages; posted ones stay queued.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

DWORD WINAPI TThread::Run(void* self) {
    try {
        static_cast<TThread*>(self)->Execute();
        return 0;
    } catch (...) {
        return 1;
    }
}
