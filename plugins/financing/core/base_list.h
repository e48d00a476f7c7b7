#pragma once
// A growable list of item pointers that may own its items, with the list
// errors of the system's runtime.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace loanwell {

class EListError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// "List index out of bounds (%d)" / "List capacity out of bounds (%d)".
[[noreturn]] void RaiseListIndexError(int32_t index);
[[noreturn]] void RaiseListCapacityError(int32_t capacity);

inline constexpr int32_t kMaxListSize = 134217727;

template <class T>
class TBaseList {
 public:
  explicit TBaseList(bool ownsItems) : ownsItems_(ownsItems) {}
  ~TBaseList() { Clear(); }
  TBaseList(const TBaseList&) = delete;
  TBaseList& operator=(const TBaseList&) = delete;

  int32_t Add(T* item) {
    if (count_ == Capacity()) Grow();
    items_[static_cast<std::size_t>(count_)] = item;
    return count_++;
  }
  T* Get(int32_t index) const {
    if (index < 0 || index >= count_) RaiseListIndexError(index);
    return items_[static_cast<std::size_t>(index)];
  }
  // Frees the items when owning; the storage goes too.
  void Clear() {
    if (ownsItems_)
      for (int32_t i = 0; i < count_; ++i) delete items_[static_cast<std::size_t>(i)];
    count_ = 0;
    std::vector<T*>().swap(items_);
  }
  void SetCapacity(int32_t capacity) {
    if (capacity < count_ || capacity > kMaxListSize) RaiseListCapacityError(capacity);
    items_.resize(static_cast<std::size_t>(capacity));
  }
  int32_t Count() const { return count_; }
  int32_t Capacity() const { return static_cast<int32_t>(items_.size()); }
  T* const* List() const { return items_.data(); }

 private:
  // 4 while small, then doubling: 0, 4, 8, 16, 32 ...
  void Grow() { SetCapacity(Capacity() < 4 ? Capacity() + 4 : Capacity() * 2); }

  bool ownsItems_;
  int32_t count_ = 0;
  std::vector<T*> items_;
};

// Never owns its items.
template <class T>
class TFastList : public TBaseList<T> {
 public:
  TFastList() : TBaseList<T>(false) {}
};

}  // namespace loanwell
