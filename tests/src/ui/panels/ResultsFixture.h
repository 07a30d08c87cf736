// The result screens' cases on the built game, each panel opened at once.
#pragma once

#include "support/BuiltGameFixture.h"

namespace resultstest {

class ResultsFixture : public testsupport::BuiltGameFixture {
protected:
    // The view of an opened panel.
    template <class T>
    T* Open(lumatrek::PanelType type) {
        lumatrek::UIPanelManager::Instance().OpenPanel(type);
        return View<T>(type);
    }
};

}  // namespace resultstest
