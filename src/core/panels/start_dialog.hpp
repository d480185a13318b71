#pragma once

#include "platform/scene/handle.hpp"

namespace quorrin {

class Object;

/// A panel that is opened with an argument, which it gets once, after its start step.
/// SceneChangeManager::LoadSceneAndStartDialog lists each panel's T.
template <class T>
class IStartDialog {
public:
    virtual void startDialog(T argument) = 0;

protected:
    ~IStartDialog() = default;
};

/// The same, with an object of the opening scene besides.
template <class T>
class IStartDialog2 {
public:
    virtual void startDialog(T argument, Handle<Object> source) = 0;

protected:
    ~IStartDialog2() = default;
};

} // namespace quorrin
