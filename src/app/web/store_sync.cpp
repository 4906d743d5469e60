/*
 * Wraps a save store in one that owns it and forwards each call, and after each write asks the
 * page to copy the files to the browser's storage. Reads are forwarded alone, since they leave
 * nothing to copy.
 */
#include "app/web/store_sync.h"

#include <emscripten.h>

#include <utility>

namespace saga::web {

void keep_files() {
    // Called without a check, so the page must define sagaKeepFiles before the first write.
    EM_ASM({ Module.sagaKeepFiles(); });
}

namespace {

class KeptStore : public SaveStore {
public:
    explicit KeptStore(std::unique_ptr<SaveStore> store) : store_(std::move(store)) {}
    int get_int(const std::string& key, int missing) const override { return store_->get_int(key, missing); }
    float get_float(const std::string& key, float missing) const override { return store_->get_float(key, missing); }
    std::string get_string(const std::string& key, const std::string& missing) const override {
        return store_->get_string(key, missing);
    }
    bool has_key(const std::string& key) const override { return store_->has_key(key); }
    void set_int(const std::string& key, int value) override {
        // The write comes before the copy, which would otherwise be asked for without the new
        // value; the other writes keep the same order.
        store_->set_int(key, value);
        keep_files();
    }
    void set_float(const std::string& key, float value) override {
        store_->set_float(key, value);
        keep_files();
    }
    void set_string(const std::string& key, const std::string& value) override {
        store_->set_string(key, value);
        keep_files();
    }
    void delete_all() override {
        store_->delete_all();
        keep_files();
    }
    std::vector<StoreEntry> entries() const override { return store_->entries(); }

private:
    std::unique_ptr<SaveStore> store_;
};

}  // namespace

// Takes over the store; later writes must go through the returned one, as the inner store asks for
// no copy itself.
std::unique_ptr<SaveStore> kept_in_browser(std::unique_ptr<SaveStore> store) {
    return std::make_unique<KeptStore>(std::move(store));
}

}  // namespace saga::web
