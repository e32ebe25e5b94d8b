/*
 * Shows double-payment badges from a fixed ring of three, so a fourth call takes the first badge
 * again, whether or not it has left.
 */
#include "floor/effects/CustomerDouble.h"

#include "floor/effects/CustomerDoubleItem.h"
#include "framework/SoundManager.h"

namespace solvarra {

void CustomerDouble::Init() {
    // Build must have filled the list before this runs.
    for (CustomerDoubleItem* item : m_itemList) item->SetActive(false);
    m_seq = 0;
}

void CustomerDouble::PlayDoubleAnimation() {
    SoundManager::Instance().PlayEffect(eSoundEffectType::Bang);
    CustomerDoubleItem& item = *m_itemList[m_seq];
    m_seq = (m_seq + 1) % m_itemList.size();
    item.SetActive(true);
    item.PlayAppearAnimation();
}

}  // namespace solvarra
