// Base of an asynchronous request that a resumable task can wait on (engine::WaitFor waits until
// IsDone); it has no value of its own.
#pragma once

namespace lumatrek {

class AssetBundleOperation {
public:
    virtual ~AssetBundleOperation() = default;
    // One frame tick of progress.
    virtual void Update() = 0;
    [[nodiscard]] virtual bool IsDone() const = 0;
    // Aborts and forgets the request.
    virtual void Dispose() = 0;
    // Dispose, and forget the result and the listeners.
    virtual void Release() = 0;
};

}  // namespace lumatrek
