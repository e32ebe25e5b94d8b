/*
 * Builds the main scene under the node it is given. The backdrop, screens and characters are
 * created in a fixed order, and their addresses are kept in members for the rest of GameMain to
 * use. Whatever exists when the loop runs is switched off, so a child's place before or after that
 * loop decides whether it starts active.
 */
#include "character/MyCharacter.h"
#include "character/PetController.h"
#include "engine/scene/Node.h"
#include "floor/UIMyRestaurant.h"
#include "framework/anim/QNFadeBounceAnimation.h"
#include "framework/kit/Kit.h"
#include "screens/cook/UICook.h"
#include "screens/market/UISolvarra.h"
#include "screens/menu/UIMenu.h"
#include "screens/title/UITitle.h"
#include "shell/GameMain.h"
#include "shell/UITouch.h"

#ifdef SOLVARRA_DEVELOPMENT
#include "devtools/UITest.h"
#endif

namespace solvarra {

void GameMain::Build(Node& root) {
    constexpr Color kGrass = Color::Hex(0xA5D879);
    m_meadow = &ui::Fill(root, "Meadow", kGrass).GetNode();
    m_UIMyRestaurant = &Instantiate<UIMyRestaurant>(root, "UIMyRestaurant");
    m_UISolvarra = &Instantiate<UISolvarra>(root, "UISolvarra");
    m_UITitle = &Instantiate<UITitle>(root, "UITitle");
    m_myCharacter = &Instantiate<MyCharacter>(root, "MyCharacter");
    m_petController = &Instantiate<PetController>(root, "PetController");
    m_UICook = &Instantiate<UICook>(root, "UICook");
    m_UIMenu = &Instantiate<UIMenu>(root, "UIMenu");

    // At its whitest when the floor is rebuilt, half a second in.
    m_backgroundWhiteAni = &ui::Fill(root, "WhiteFlash", Color::White(0)).GetNode().Add<QNFadeBounceAnimation>();
    m_backgroundWhiteAni->Init(0, 1, 1);
    m_popupList = &root.AddStretchedChild("PopupList");

    // Each of these wakes when its turn comes.
    for (int i = 0; i < root.ChildCount(); ++i) root.Child(i).SetActive(false);
#ifdef SOLVARRA_DEVELOPMENT
    // Created after the loop, so it stays active. It lands behind the popup list, which is
    // therefore moved to the end again.
    Instantiate<UITest>(root, "UITest", *this, *m_UIMyRestaurant, *m_UIMenu);
    m_popupList->SetAsLastSibling();
#endif
    // Also after the loop, and the last sibling of all.
    Instantiate<UITouch>(root, "UITouch");
}

}  // namespace solvarra
