#pragma once

// Makes the native types the page scripts name (the run queue's states and kinds) known to
// QML as "import Mivora.Run"; called before a page is loaded.
void registerPageTypes();
