#include "ldraw/parse_cache.h"

namespace quillon::ldraw {

ParseCache::Entry& ParseCache::EntryFor(const std::string& key) {
  const std::lock_guard lock(mutex_);
  std::unique_ptr<Entry>& entry = entries_[key];
  if (!entry) entry = std::make_unique<Entry>();
  entry->used = true;
  return *entry;
}

std::shared_ptr<const SourceFile> ParseCache::File(const std::string& path, ReadResult& failure) {
  Entry& entry = EntryFor(path);
  // One thread reads a file while the others that want it wait.
  const std::lock_guard lock(entry.mutex);
  FileStamp now;
  if (entry.source && StampOf(path, now) && now == entry.source->stamp) return entry.source;
  std::string text;
  failure = ReadLdrawFile(path, text);
  if (failure.failure != ReadFailure::None) {
    entry.source.reset();
    return nullptr;
  }
  entry.source = ParseSource(text, path, failure.stamp);
  return entry.source;
}

std::shared_ptr<const SourceFile> ParseCache::Made(const std::string& key,
                                                   const std::string& text) {
  Entry& entry = EntryFor(key);
  const std::lock_guard lock(entry.mutex);
  if (!entry.source) entry.source = ParseSource(text, "", {});
  return entry.source;
}

void ParseCache::DropUnused() {
  const std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second->used) {
      it = entries_.erase(it);
    } else {
      it->second->used = false;
      ++it;
    }
  }
}

}  // namespace quillon::ldraw
