#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/PopupManager.h"

namespace solvarra {

/// Registers `Popup::Build` as that popup's template. Put one beside it, in the layout file:
///
///     static const PopupTemplate<SelectPopup> kTemplate;
template <class Popup>
struct PopupTemplate {
    PopupTemplate() {
        Templates::Register(PopupManager::TemplatePath(TypeName<Popup>()),
                            [](Node& root) { root.Add<Popup>().Build(root); });
    }
};

}  // namespace solvarra
