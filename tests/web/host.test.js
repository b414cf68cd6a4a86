// The static host the tests and scripts/play-web.sh serve the page with answers as a host
// should: validators on every file, and 304 without the body to a browser that names the
// copy it has, so that nothing comes down twice.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const http = require('node:http');

const {serve} = require('./browser');

function get(url, headers) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (response) => {
      let length = 0;
      response.on('data', (chunk) => { length += chunk.length; });
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        length}));
    }).on('error', reject);
  });
}

test('the host sends validators and answers a copy the browser has with 304',
     {timeout: 30000}, async () => {
  const server = await serve();
  try {
    const url = server.url + 'kestrove.wasm';
    const br = {'Accept-Encoding': 'br'};
    const first = await get(url, br);
    assert.strictEqual(first.status, 200);
    assert.strictEqual(first.headers['content-encoding'], 'br');
    const {etag, 'last-modified': modified} = first.headers;
    assert.ok(etag && modified, JSON.stringify(first.headers));
    const kCases = [
      {name: 'its tag', headers: {...br, 'If-None-Match': etag}, status: 304},
      {name: 'one of its tags', headers: {...br, 'If-None-Match': `"old", ${etag}`}, status: 304},
      {name: 'another tag', headers: {...br, 'If-None-Match': '"old"'}, status: 200},
      {name: 'the br tag, uncompressed', headers: {'If-None-Match': etag}, status: 200},
      {name: 'its date', headers: {...br, 'If-Modified-Since': modified}, status: 304},
      {name: 'an older date', status: 200,
       headers: {...br, 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT'}},
      {name: 'a date that does not read', status: 200,
       headers: {...br, 'If-Modified-Since': 'soon'}},
      {name: 'another tag, its date', status: 200,
       headers: {...br, 'If-None-Match': '"old"', 'If-Modified-Since': modified}},
    ];
    for (const c of kCases) {
      const answer = await get(url, c.headers);
      assert.strictEqual(answer.status, c.status, c.name);
      assert.strictEqual(answer.length > 0, c.status === 200, `${c.name}: the body`);
      assert.ok(answer.headers.etag, `${c.name}: no ETag`);
    }
  } finally {
    server.stop();
  }
});
