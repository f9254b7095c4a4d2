/*
 * Refuses to run a script by throwing, leaving its bytes and mode unchanged.
 */
#include "model/content/CAppleScript.h"

void CAppleScript::Execute() {
  throw Failure::Code(kScriptsCannotRun,
                      "AppleScript scripts cannot run on this system; the script is kept");
}
