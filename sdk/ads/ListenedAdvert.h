// An advert kind with its own listener: holds the listener the game attached and posts each notice to the
// listener that is attached when the notice is delivered (none then: the notice is dropped).
#pragma once

#include <memory>
#include <utility>

#include "sdk/ads/Advert.h"

namespace sdk::ads {

template <class Base, class Listener>
class ListenedAdvert : public Base {
public:
    void SetNotices(std::shared_ptr<Listener> listener) { notices = std::move(listener); }

protected:
    using Base::Base;

    // `tell` is called with the listener in the next notice round.
    template <class Tell>
    void NotifyListener(Tell tell) {
        this->Notify([tell = std::move(tell)](Advert& advert) {
            if (const std::shared_ptr<Listener> listener = static_cast<ListenedAdvert&>(advert).notices)
                tell(*listener);
        });
    }

    void ReleaseListener() override { notices.reset(); }

private:
    std::shared_ptr<Listener> notices;
};

}  // namespace sdk::ads
