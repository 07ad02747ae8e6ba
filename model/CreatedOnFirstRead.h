#pragma once

#include <memory>

// A part of an object that comes into being the first time it is read, so that a read
// never meets a missing part and every read returns the same object.
template <typename T>
class CreatedOnFirstRead
{
public:
    T& get() { return create(); }
    const T& get() const { return create(); }

private:
    T& create() const
    {
        if (!object_)
            object_ = std::make_unique<T>();
        return *object_;
    }

    mutable std::unique_ptr<T> object_;
};
