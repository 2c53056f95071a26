#pragma once
// DialogTest: a test dialog ("UI/Dialog_Stop_test" alone) with no behaviour of its own. Nothing
// opens it. (dialog_test.cpp would name a test source.)
//   DialogTest::Show();
#include "ui/stack/ui_behaviour.h"

class DialogTest : public ZyUI::UIBehaviour {
 public:
  static void Show();
};
