#include "floor/customer/CustomerOrder.h"

namespace solvarra {

bool CustomerOrder::Draw(eFoodCategoryType) {
    return {};
}
eFoodCategoryType CustomerOrder::FirstCourse() const {
    return {};
}
CustomerOrder::Item CustomerOrder::Latest(eFoodCategoryType) const {
    return {};
}
int CustomerOrder::Count(eFoodCategoryType) const {
    return {};
}
int CustomerOrder::CountUpTo(eFoodCategoryType) const {
    return {};
}
int CustomerOrder::Price(eFoodCategoryType) const {
    return {};
}

}  // namespace solvarra
