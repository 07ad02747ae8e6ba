// The model's first classes arrive next; a library needs one source to exist.
