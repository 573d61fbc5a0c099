#pragma once

#include <initializer_list>

class QWidget;

namespace rt {

// The controls take the focus by Tab in the order given (Shift+Tab the other way). A control whose
// focus goes to another is placed as that one; a control made of others (the tab control) is placed
// with its inner controls in their own order; none (a control whose library is missing) is passed over.
// Controls not given keep their places after the last.
void setTabOrder(std::initializer_list<QWidget*> controls);

} // namespace rt
