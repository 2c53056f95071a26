#pragma once
// FullScreen: stretches its panel over ScreenFit's game area, each side either to the game
// area's edge (ExtendTo... true, the default) or to the safe area's (false). The panel hangs on
// its parent's centre. It may sit on another root canvas made before the main one (root
// canvases fit a new screen size in the order they were made, and a fit must find its canvas
// fitted). It re-places itself when it becomes active, when its rect's dimensions change and
// after every fit. Not for panels whose own scale is tweened (dialogs): its size is given in the
// panel's own space, so that scale would stay in it.
//   { "type": "FullScreen", "ExtendToTop": false, "ExtendToBottom": false }
#include "engine/core/component.h"

namespace UI {

class FullScreen : public Engine::Behaviour {
 public:
  bool ExtendToTop = true;
  bool ExtendToBottom = true;
  bool ExtendToLeft = true;
  bool ExtendToRight = true;

  // Re-places every active panel, parents before children. ScreenFit calls it after each fit:
  // a panel on a centre anchor hears no change of its canvas's size.
  static void PlaceAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Place();
};

}  // namespace UI
