#pragma once

#include <memory>
#include <string>

#include "values/IValue.h"

namespace smokestack {

// A fixed reference to an object (an asset, or a part of a template copy).
template <class T>
class Accessible : public IAccessor<T*> {
public:
    Accessible() = default;
    explicit Accessible(std::shared_ptr<T> target) : target(std::move(target)) {}
    std::shared_ptr<T> target;
    T* Value() const override { return target.get(); }
};

// A constant of any type (texts, flags).
template <class T>
class ConstantAccessor : public IAccessor<T> {
public:
    ConstantAccessor() = default;
    explicit ConstantAccessor(T v) : value(std::move(v)) {}
    T value{};
    T Value() const override { return value; }
};

using ConstantText = ConstantAccessor<std::string>;

}  // namespace smokestack
