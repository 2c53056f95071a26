#pragma once
// The developer's switch (--test-panels): from the next load of the start scene on, the sample
// panel (MainBoard) opens over the difficulty menu once that is shown. Cleared by an engine
// reset.
namespace App {

void EnableTestPanels();

}  // namespace App
