// Saves the current port's clip and puts it back when the scope ends, so that the
// port forms of the shape clips (SRect::ClipOval and its siblings) can narrow it
// in between. The port's clip lives in its drawing context's graphics state, which
// is saved and restored as a whole; without a port context nothing happens.
#pragma once

class DC;

class StClipRgnState {
 public:
  StClipRgnState();
  StClipRgnState(const StClipRgnState&) = delete;
  StClipRgnState& operator=(const StClipRgnState&) = delete;
  ~StClipRgnState();

 private:
  DC* dc_;
};
