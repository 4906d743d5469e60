# Sourced by scripts/test and scripts/fuzz: how many build jobs this machine takes, and whether a
# sanitized program can check for leaks here.

# As many jobs as there are cores, but no more than one per 2 GiB of memory (a sanitized
# translation unit of the game can take over 1 GiB).
build_jobs() {
  local cores memory_gib jobs
  cores=$(nproc)
  memory_gib=$(($(awk '/MemTotal/ {print $2}' /proc/meminfo) / 1048576))
  jobs=$((memory_gib / 2 < cores ? memory_gib / 2 : cores))
  echo $((jobs < 1 ? 1 : jobs))
}

# LeakSanitizer cannot run everywhere (under ptrace, in some containers); leaks are checked only
# where a sanitized program can start with it. Prints 1 or 0.
leak_check() {
  local dir
  dir=$(mktemp -d)
  echo 'int main() { return 0; }' >"$dir/probe.cpp"
  if c++ -fsanitize=address "$dir/probe.cpp" -o "$dir/probe" 2>/dev/null &&
    ASAN_OPTIONS=detect_leaks=1 "$dir/probe" 2>/dev/null; then
    echo 1
  else
    echo 0
  fi
  rm -rf "$dir"
}
