// The place where a media layer is started and shut down. X11 needs none.

#pragma once

class CUlvDirectX {
 public:
  static bool Initialize() { return true; }
  static bool Dispose() { return true; }
};
