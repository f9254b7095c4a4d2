// The class registrar: the function that makes an object of a class, by the
// class's four-character ID, so that window and view resources name the
// classes they are made of and the program can put its own classes in their
// place. One creator per ID: registering an ID again replaces its creator.
// The framework's windows and views are registered from the start: 'wind'
// LWindow, 'dlog' LDialogBox, 'Plcd' CPlacard, 'pane' LPane, 'view' LView,
// 'mpvw' LMultiPanelView, 'sclv' LScrollerView.
#pragma once

#include <functional>
#include <type_traits>

#include "framework/panes/PaneTypes.h"

class LCommander;
class LPane;
class LWindow;

class URegistrar {
 public:
  using PaneCreator =
      std::function<LPane*(const SPaneInfo&, const SViewInfo&, LCommander* commander)>;
  using WindowCreator = std::function<LWindow*(const SWindowInfo&, LCommander* superCommander)>;

  static void RegisterPaneCreator(ClassIDT classID, PaneCreator creator);
  static void RegisterWindowCreator(ClassIDT classID, WindowCreator creator);

  // Registers a class by its constructor: windows from (SWindowInfo,
  // LCommander*); panes from (SPaneInfo, SViewInfo, LCommander*),
  // (SPaneInfo, SViewInfo), (SPaneInfo, LCommander*) or (SPaneInfo).
  template <typename T>
  static void RegisterClass(ClassIDT classID) {
    if constexpr (std::is_base_of_v<LWindow, T>) {
      RegisterWindowCreator(classID, [](const SWindowInfo& info, LCommander* super) -> LWindow* {
        return new T(info, super);
      });
    } else {
      RegisterPaneCreator(
          classID,
          [](const SPaneInfo& info, const SViewInfo& view, LCommander* commander) -> LPane* {
            if constexpr (std::is_constructible_v<T, const SPaneInfo&, const SViewInfo&,
                                                  LCommander*>) {
              return new T(info, view, commander);
            } else if constexpr (std::is_constructible_v<T, const SPaneInfo&, const SViewInfo&>) {
              return new T(info, view);
            } else if constexpr (std::is_constructible_v<T, const SPaneInfo&, LCommander*>) {
              return new T(info, commander);
            } else {
              return new T(info);
            }
          });
    }
  }

  static bool IsRegistered(ClassIDT classID);
  // A new pane of the class, in the info's super view. Failure 'nilP' when no
  // pane class is registered under the ID.
  static LPane* CreatePane(ClassIDT classID, const SPaneInfo& info, const SViewInfo& view = {},
                           LCommander* commander = nullptr);
  // A new window of the class. Failure 'nilP' when no window class is
  // registered under the ID.
  static LWindow* CreateWindow(ClassIDT classID, const SWindowInfo& info,
                               LCommander* superCommander);
};
